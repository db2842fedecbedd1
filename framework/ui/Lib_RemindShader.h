#pragma once

#include <vector>

#include "framework/ui/Lib_RenderShader.h"

namespace Brelith {

/// Captures its pushed nodes every third frame into a ring of textures, and draws those as fading afterimages.
class Lib_RemindShader : public Lib_RenderShader {
public:
    static constexpr unsigned int kDefaultSlotCount = 5;

    static engine::Ref<Lib_RemindShader> create(unsigned int slotCount = kDefaultSlotCount);
    explicit Lib_RemindShader(unsigned int slotCount = kDefaultSlotCount);
    ~Lib_RemindShader() override;

    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;
    bool init() override;
    void onBegin() override;
    void onEnd() override;
    void Render() override;
    void CreateFrameBuffer() override;

protected:
    void forgetGraphicsObjects() override;

private:
    void clearSlots();

    std::vector<unsigned> m_slotTextures;
    /// Frames since the last capture; 0 in the frame of one.
    int m_frameCounter;
    /// The slot that is written next, and so the oldest image.
    size_t m_ringIndex = 0;
    float m_alphaStep = 0;
};

}  // namespace Brelith
