/*
 * Fills a ring of textures with pictures of the pushed nodes, one every third frame, and lays the
 * whole ring over the screen in each frame that has such nodes. draw decides by m_frameCounter
 * whether to capture; begin and end then lead to onBegin, which prepares the slot, and onEnd,
 * which calls Render. The framebuffer and the program come from the base class, but the slots take
 * the place of its single texture.
 */
#include "framework/ui/Lib_RemindShader.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace Brelith {
namespace {

constexpr int kCaptureInterval = 3;
constexpr float kFirstAlpha = 0.3f;
constexpr float kLastAlpha = 0.65f;
constexpr float kAlphaGrowth = 0.05f;

constexpr const char* kAfterimageShader = R"(
precision lowp float;
varying highp vec2 v_texCoord;
uniform float u_alpha;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * u_alpha; })";

/// Runs a command that clears textures, free of whatever clips the screen.
void runUnclipped(const std::function<void()>& command) {
    Renderer& renderer = Renderer::instance();
    renderer.pushGroup(Director::instance().visibleRect(), Director::instance().view().frameSize());
    renderer.runCustom(command);
    renderer.popGroup();
}

}  // namespace

Ref<Lib_RemindShader> Lib_RemindShader::create(unsigned int slotCount) {
    auto node = make<Lib_RemindShader>(slotCount);
    return node->init() ? node : nullptr;
}

Lib_RemindShader::Lib_RemindShader(unsigned int slotCount)
    : m_slotTextures(slotCount), m_frameCounter(kCaptureInterval - 1) {
    const auto slots = static_cast<float>(slotCount);
    // Without slots the division would be by zero, and the step is not needed.
    if (slotCount > 0) m_alphaStep = (kLastAlpha - kFirstAlpha) * kAlphaGrowth * (slots + 1) / slots;
}

Lib_RemindShader::~Lib_RemindShader() {
    // This runs before the base destructor, while m_framebuffer still tells whether the textures
    // can be deleted.
    deleteTextures(m_slotTextures);
}

bool Lib_RemindShader::init() {
    return LoadByteArray(Program::kSpriteVertexShader, kAfterimageShader);
}

void Lib_RemindShader::CreateFrameBuffer() {
    runUnclipped([this] { clearSlots(); });
}

void Lib_RemindShader::forgetGraphicsObjects() {
    std::ranges::fill(m_slotTextures, 0);
    m_ringIndex = 0;
    m_frameCounter = kCaptureInterval - 1;
    Lib_RenderShader::forgetGraphicsObjects();
}

void Lib_RemindShader::clearSlots() {
    if (!bindFramebuffer()) return;
    for (unsigned& texture : m_slotTextures) {
        if (!makeTexture(texture)) break;
        attach(texture);
        clearToTransparent();
    }
    bindPreviousFramebuffer();
}

void Lib_RemindShader::draw(Renderer& renderer, const Affine& toWorld) {
    if (!hasPushedNodes()) {
        // Empties the slots while nothing is pushed, so that old images do not show up again with
        // the next node.
        if (m_framebuffer != 0) runUnclipped([this] { clearSlots(); });
        // One short of the interval, so that the next draw with nodes captures at once: (2 + 1) %
        // 3 = 0.
        m_frameCounter = kCaptureInterval - 1;
        return;
    }
    m_frameCounter = (m_frameCounter + 1) % kCaptureInterval;
    begin();
    // Between captures no node is visited, but begin and end still run, because end draws the
    // stored images.
    if (m_frameCounter == 0) visitPushedNodes(renderer, toWorld);
    end();
}

void Lib_RemindShader::onBegin() {
    if (m_framebuffer == 0 || m_slotTextures.empty()) return;
    // Noted in every frame, captured or not, because Render and the base onEnd bind it again.
    notePreviousFramebuffer();
    if (m_frameCounter != 0) return;
    bindFramebuffer();
    attach(m_slotTextures[m_ringIndex]);
    // Moves on right after the slot is attached, so that Render, which starts at m_ringIndex,
    // draws the oldest image first and the new one last.
    m_ringIndex = (m_ringIndex + 1) % m_slotTextures.size();
    clearToTransparent();
}

void Lib_RemindShader::onEnd() {
    // Whenever onBegin ran, program or not: the framebuffer that it bound must be given up again.
    if (!m_slotTextures.empty()) Lib_RenderShader::onEnd();
}

void Lib_RemindShader::Render() {
    if (!m_effectProgram || m_slotTextures.empty()) return;
    bindPreviousFramebuffer();
    if (!m_effectProgram->use()) return;
    const int alphaLocation = m_effectProgram->uniformLocation("u_alpha");
    // With five slots the first step is 0.021 and each later one is 0.05 larger, so alpha runs
    // 0.3, 0.321, 0.392, 0.513, 0.684, strongest for the newest image.
    float alpha = kFirstAlpha;
    float step = m_alphaStep;
    for (size_t i = 0; i < m_slotTextures.size(); ++i) {
        m_effectProgram->setUniform(alphaLocation, alpha);
        drawOverScreen(m_slotTextures[(m_ringIndex + i) % m_slotTextures.size()]);
        alpha += step;
        step += kAlphaGrowth;
    }
}

}  // namespace Brelith
