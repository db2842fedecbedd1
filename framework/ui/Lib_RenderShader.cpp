/*
 * Draws the pushed nodes into a texture and puts that over the screen through a fragment program,
 * greyscale unless a subclass loads another. visit first lets go of abandoned nodes and makes the
 * GL objects for a new device; draw then runs onBegin, the nodes and onEnd, in that order. The
 * framebuffer that was bound before is noted in m_previousFramebuffer and bound again afterwards,
 * so each path that binds the own one must end by giving it up. A framebuffer name of 0 means that
 * there is none yet.
 */
#include "framework/ui/Lib_RenderShader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace Brelith {
namespace {

constexpr const char* kGreyscaleShader = R"(
precision lowp float;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

}  // namespace

// The size is taken once, and both the textures and the group in begin use it, so that they agree.
Lib_RenderShader::Lib_RenderShader() : m_textureSize(Director::instance().view().frameSize()) {}

Lib_RenderShader::~Lib_RenderShader() {
    deleteTextures({&m_texture, 1});
    if (ownsGraphicsObjects()) glDeleteFramebuffers(1, &m_framebuffer);
}

bool Lib_RenderShader::init() {
    return LoadByteArray(Program::kSpriteVertexShader, kGreyscaleShader);
}

bool Lib_RenderShader::LoadByteArray(const char* vertexShader, const char* fragmentShader) {
    m_effectProgram.reset();
    // The call is virtual, so a subclass sets up its own textures here.
    Renderer::instance().runCustom([this] { CreateFrameBuffer(); });
    // If either source is missing, the program stays empty and Render draws nothing, yet the
    // result is true.
    if (vertexShader && fragmentShader) m_effectProgram = Program::create(vertexShader, fragmentShader);
    return true;
}

void Lib_RenderShader::cleanup() {
    m_pushedNodes.clear();
    Node::cleanup();
}

void Lib_RenderShader::push2Draw(Node* node) {
    // A node that is in the list already is not added again, or it would be drawn twice in a
    // frame.
    if (node && std::ranges::count(m_pushedNodes, node, &Ref<Node>::get) == 0) m_pushedNodes.emplace_back(node);
}

void Lib_RenderShader::visit(Renderer& renderer, const Affine& parentToWorld) {
    // A count of 1 means that only this list still holds the node, so it is released instead of
    // being drawn on.
    std::erase_if(m_pushedNodes, [](const Node* node) { return node->useCount() == 1; });
    makeGraphicsObjectsIfNew(renderer);
    Node::visit(renderer, parentToWorld);
}

void Lib_RenderShader::makeGraphicsObjectsIfNew(Renderer& renderer) {
    if (!renderer.isDrawing() || m_deviceGeneration == renderer.deviceGeneration()) return;
    // Once a device, so that one that refuses them is not asked every frame.
    m_deviceGeneration = renderer.deviceGeneration();
    // The old names must be 0 before the next step, since bindFramebuffer and makeTexture create
    // only where they find 0.
    forgetGraphicsObjects();
    renderer.runCustom([this] { CreateFrameBuffer(); });
}

void Lib_RenderShader::forgetGraphicsObjects() {
    // Nothing is deleted here: the names belong to a device that is gone, and the new one may give
    // the same numbers to other objects.
    m_framebuffer = 0;
    m_texture = 0;
}

void Lib_RenderShader::draw(Renderer& renderer, const Affine& toWorld) {
    begin();
    visitPushedNodes(renderer, toWorld);
    end();
}

void Lib_RenderShader::visitPushedNodes(Renderer& renderer, const Affine& toWorld) {
    for (const Ref<Node>& node : m_pushedNodes) node->visit(renderer, toWorld);
}

void Lib_RenderShader::begin() {
    Renderer& renderer = Renderer::instance();
    renderer.pushGroup(Director::instance().visibleRect(), m_textureSize);
    renderer.runCustom([this] { onBegin(); });
}

void Lib_RenderShader::end() {
    // The group closes first: the picture goes back under the projection and the clips that hold outside.
    Renderer& renderer = Renderer::instance();
    renderer.popGroup();
    renderer.runCustom([this] { onEnd(); });
}

void Lib_RenderShader::onBegin() {
    // The test for 0 comes first because bindFramebuffer would try to make a missing framebuffer
    // in every frame. Without one, the nodes go to whatever target is bound.
    if (m_framebuffer != 0 && bindFramebuffer()) clearToTransparent();
}

void Lib_RenderShader::onEnd() {
    if (m_framebuffer == 0) return;
    Renderer::instance().restoreViewport();
    Render();
    // Needed although Render binds it too: Render returns early without a program or a texture,
    // and the own framebuffer would stay bound.
    bindPreviousFramebuffer();
}

void Lib_RenderShader::Render() {
    if (!m_effectProgram || m_texture == 0) return;
    // The own framebuffer must go before the draw, because GL leaves it undefined to sample a
    // texture that is attached to the bound framebuffer.
    bindPreviousFramebuffer();
    if (m_effectProgram->use()) drawOverScreen(m_texture);
}

void Lib_RenderShader::CreateFrameBuffer() {
    if (!Renderer::instance().isDrawing()) return;
    if (bindFramebuffer() && makeTexture(m_texture)) attach(m_texture);
    bindPreviousFramebuffer();
}

bool Lib_RenderShader::bindFramebuffer() {
    // Must come before the bind below. Called while the own framebuffer is bound, it would note
    // that one as the previous.
    notePreviousFramebuffer();
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        // Recorded here as well, so that a framebuffer made during init is not forgotten and made
        // again at the first visit.
        m_deviceGeneration = Renderer::instance().deviceGeneration();
    }
    if (m_framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    return m_framebuffer != 0;
}

void Lib_RenderShader::notePreviousFramebuffer() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previousFramebuffer);
}

void Lib_RenderShader::bindPreviousFramebuffer() const {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previousFramebuffer));
}

bool Lib_RenderShader::makeTexture(unsigned& texture) const {
    // A texture that exists is kept, so callers may ask for it each time.
    if (texture != 0) return true;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // No mipmaps are made, and GL's default minifying filter would need them. OpenGL ES 2 also
    // demands clamped edges for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(m_textureSize.width),
                 static_cast<GLsizei>(m_textureSize.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return glGetError() == GL_NO_ERROR;
}

bool Lib_RenderShader::ownsGraphicsObjects() const {
    // Names count only on the device that made them; on a later one, deleting them could hit
    // objects of others.
    return m_framebuffer != 0 && m_deviceGeneration == Renderer::instance().deviceGeneration();
}

void Lib_RenderShader::deleteTextures(std::span<const unsigned> textures) const {
    // GL skips the name 0, so slots that were never filled may be in the span.
    if (ownsGraphicsObjects()) glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

void Lib_RenderShader::attach(unsigned texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Lib_RenderShader::clearToTransparent() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Lib_RenderShader::drawOverScreen(unsigned texture) {
    // Matches the corners below in order: top left, top right, bottom left, bottom right. The
    // value 1 belongs to the top because GL counts texture rows from the bottom.
    static constexpr std::array<Vec2, 4> kTexCoords{Vec2{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    const Rect screen = Director::instance().visibleRect();
    const std::array<Vec2, 4> corners{
        Vec2{screen.x, screen.top()}, {screen.right(), screen.top()}, screen.origin(), {screen.right(), screen.y}};
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnableVertexAttribArray(Program::kPositionAttribute);
    glEnableVertexAttribArray(Program::kTexCoordAttribute);
    // GL gets only the address here and reads the corners in glDrawArrays, so the array must live
    // until then.
    glVertexAttribPointer(Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glVertexAttribPointer(Program::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, kTexCoords.data());
    glVertexAttrib4f(Program::kColorAttribute, 1, 1, 1, 1);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, corners.size());
    Renderer::instance().countDrawCalls(1, corners.size());
}

}  // namespace Brelith
