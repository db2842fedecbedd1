#pragma once

#include <span>
#include <vector>

#include "engine/render/Program.h"
#include "engine/scene/Node.h"

namespace Brelith {

/// Draws the nodes pushed to it into a texture of the frame's size, and that over the screen through a program of its
/// own: greyscale unless another is loaded. It makes no graphics objects on the null back end, and makes them again on
/// each new device, where the names that the last one gave out mean nothing.
class Lib_RenderShader : public engine::Node {
public:
    static engine::Ref<Lib_RenderShader> create() { return engine::makeNode<Lib_RenderShader>(); }
    Lib_RenderShader();
    ~Lib_RenderShader() override;

    void cleanup() override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;
    /// First drops the pushed nodes that nothing else holds.
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;
    bool init() override;

    /// Replaces the program; see engine::Program for what its shaders can use.
    virtual bool LoadByteArray(const char* vertexShader, const char* fragmentShader);
    /// These enclose the off-screen pass, and have the renderer run `onBegin` and `onEnd`.
    virtual void begin();
    virtual void end();
    /// The node is drawn as if it were a child of this one. Null and a node that is listed already are ignored.
    virtual void push2Draw(engine::Node* node);
    virtual void onBegin();
    virtual void onEnd();
    /// Draws the texture over the visible rectangle.
    virtual void Render();
    virtual void CreateFrameBuffer();

protected:
    void visitPushedNodes(engine::Renderer& renderer, const engine::Affine& toWorld);
    bool hasPushedNodes() const { return !m_pushedNodes.empty(); }

    /// Notes the present binding, then binds this node's framebuffer, making it if need be. False when there is none.
    bool bindFramebuffer();
    void notePreviousFramebuffer();
    void bindPreviousFramebuffer() const;
    /// Makes a texture for the bound framebuffer unless `texture` is one already. False when that fails.
    bool makeTexture(unsigned& texture) const;
    void deleteTextures(std::span<const unsigned> textures) const;
    static void attach(unsigned texture);
    static void clearToTransparent();
    /// With the current program.
    static void drawOverScreen(unsigned texture);
    /// Clears the names of the objects that a device gone made, which are not to be deleted or bound on the next.
    virtual void forgetGraphicsObjects();

    unsigned m_framebuffer = 0;
    engine::Ref<engine::Program> m_effectProgram;

private:
    /// False once the context that made them is gone.
    bool ownsGraphicsObjects() const;
    /// On a device that it has not made its objects on yet, first forgets the old names.
    void makeGraphicsObjectsIfNew(engine::Renderer& renderer);

    unsigned m_texture = 0;
    int m_previousFramebuffer = 0;
    std::vector<engine::Ref<engine::Node>> m_pushedNodes;
    engine::Size m_textureSize;
    /// The device that the objects were made on, or tried on.
    unsigned m_deviceGeneration = 0;
};

}  // namespace Brelith
