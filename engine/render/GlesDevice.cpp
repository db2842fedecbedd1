/*
 * Carries out drawing, texture, shader and framebuffer requests as OpenGL calls, and skips many
 * that would set what is already set. Draws and texture changes go through one binding method, so
 * both share the same memory of the bound texture. That memory holds only while state changes pass
 * through this class: deleting a bound texture or a program in use clears its entry, and custom
 * drawing clears everything before and after. Framebuffer bindings, depth testing and face culling
 * are not remembered, and reach the driver at every call.
 */
#include "engine/render/GlesDevice.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <array>
#include <bit>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Program.h"

namespace engine {
namespace {

constexpr std::array kAttributes{Program::kPositionAttribute, Program::kColorAttribute, Program::kTexCoordAttribute};
/// Below a quarter of its size, a sheet's neighbouring frames would run into each other.
constexpr GLint kLastMipmapLevel = 2;
constexpr GLsizei kMaxInfoLog = 1024;

// GL returns null when it cannot answer, and a string view must not be built from null.
std::string_view glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

void setEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// OpenGL ES 2 wants the same value for a texture's internal format and for its pixels, so uploads
// use this for both.
GLenum channelsOf(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? GL_RGB : GL_RGBA;
}

GLenum typeOf(PixelFormat format) {
    return format == PixelFormat::Rgb565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE;
}

// A shader that fails to compile is logged and attached all the same: linking then fails, and
// linkProgram() returns 0.
void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, kMaxInfoLog> message{};
        glGetShaderInfoLog(shader, kMaxInfoLog, nullptr, message.data());
        log::error("A shader does not compile: %s", message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached and goes with the
    // program.
    glDeleteShader(shader);
}

}  // namespace

// The second member reads the first, so the version must stay declared before it.
GlesDevice::GlesDevice()
    : m_isVersion3(glText(GL_VERSION).starts_with("OpenGL ES 3")),
      m_hasFullNpot(m_isVersion3 || glText(GL_EXTENSIONS).find("GL_OES_texture_npot") != std::string_view::npos) {
    // Rows come without padding. By default GL expects each to start at a multiple of 4 bytes: a
    // 565 row of 3 pixels is 6 bytes long, and the driver would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A fragment at the same depth as an earlier one still passes, so of two coplanar pictures the
    // later covers the earlier.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

unsigned GlesDevice::createTexture(int width, int height, PixelFormat format, const void* pixels, bool mipmaps) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Drivers size a texture's memory by its filter, and would otherwise hold the picture twice once mipmaps arrive.
    setSampling(texture, Filter::Linear, Wrap::Clamp, mipmaps);
    // Version 3 took this parameter over from the extension, number and all.
    if (mipmaps && m_isVersion3) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, kLastMipmapLevel);
    const GLenum channels = channelsOf(format);
    // Clears errors left by earlier calls, so that the check after the upload reports the upload
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), width, height, 0, channels, typeOf(format), pixels);
    // The name is returned even then, and still has to be deleted.
    if (glGetError() != GL_NO_ERROR) log::error("The graphics driver refuses a texture of %dx%d", width, height);
    return texture;
}

// Touches level 0 alone; mipmaps set earlier keep the old picture. The block must lie within the
// texture, or GL rejects the call.
void GlesDevice::updateTexture(unsigned texture, const PixelRect& block, PixelFormat format, const void* pixels) {
    bindTexture(texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, channelsOf(format), typeOf(format),
                    pixels);
}

bool GlesDevice::supportsMipmaps(int width, int height) const {
    // Without the extension both sides must be powers of two: 512 x 256 passes, 512 x 300 does
    // not.
    return m_hasFullNpot ||
           (std::has_single_bit(static_cast<unsigned>(width)) && std::has_single_bit(static_cast<unsigned>(height)));
}

int GlesDevice::lastMipmapLevel() const {
    // Before version 3 the chain is not cut short, and GL treats a mipmapped texture as incomplete
    // until it has all levels down to 1 x 1. The maximum therefore stands for no limit.
    return m_isVersion3 ? kLastMipmapLevel : std::numeric_limits<int>::max();
}

// Levels are uploaded as 8-bit RGBA. GL wants one format throughout the chain, so this does not go
// with an Rgb565 base.
void GlesDevice::setMipmap(unsigned texture, int level, const Image& image) {
    bindTexture(texture);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
}

void GlesDevice::setSampling(unsigned texture, Filter filter, Wrap wrap, bool mipmaps) {
    bindTexture(texture);
    // Shrinking picks the one nearest level and smooths within it. The filter argument decides
    // enlarging only: Nearest still shrinks smoothly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    // Where GL lacks full support for sides that are not powers of two, a repeating texture needs
    // sides that are.
    const GLint wrapMode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
}

void GlesDevice::deleteTexture(unsigned texture) {
    // The unit falls back to none, and the name may come back for another texture.
    if (m_boundTexture == texture) m_boundTexture.reset();
    glDeleteTextures(1, &texture);
}

unsigned GlesDevice::linkProgram(const std::string& vertexShader, const std::string& fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they are bound before it. Being the same in every
    // program, they let the attribute pointers set in draw() outlive a change of program.
    glBindAttribLocation(program, Program::kPositionAttribute, "a_position");
    glBindAttribLocation(program, Program::kColorAttribute, "a_color");
    glBindAttribLocation(program, Program::kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kMaxInfoLog> message{};
        glGetProgramInfoLog(program, kMaxInfoLog, nullptr, message.data());
        log::error("A program does not link: %s", message.data());
        glDeleteProgram(program);
        // GL never gives 0 to a program, so it can stand for failure.
        return 0;
    }
    return program;
}

void GlesDevice::useProgram(unsigned program) {
    if (m_program == program) return;
    m_program = program;
    glUseProgram(program);
}

int GlesDevice::uniformLocation(unsigned program, const char* name) {
    return glGetUniformLocation(program, name);
}

// Writes to the program in use, so useProgram() comes first. A location of -1, which GL gives for
// a name it does not find, is ignored.
void GlesDevice::setUniform(int location, std::span<const float> values) {
    switch (values.size()) {
        case 1: glUniform1f(location, values[0]); break;
        case 4: glUniform4fv(location, 1, values.data()); break;
        // Any other size is read as a 4 x 4 matrix in column order, so the span must hold 16
        // values.
        default: glUniformMatrix4fv(location, 1, GL_FALSE, values.data()); break;
    }
}

void GlesDevice::deleteProgram(unsigned program) {
    // GL may hand the same name to the next program, and useProgram() would then skip a call it
    // needs.
    if (m_program == program) m_program.reset();
    glDeleteProgram(program);
}

// Leaves the new framebuffer bound, which attachDepthAndStencil() builds on. A framebuffer the
// driver cannot use is logged, and its name is returned all the same.
unsigned GlesDevice::createFramebuffer(unsigned texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::error("The graphics driver cannot draw into a texture");
    }
    return framebuffer;
}

// Attaches to whichever framebuffer is bound at the time. The size should be that of its texture,
// as OpenGL ES 2 asks for attachments of equal size.
unsigned GlesDevice::attachDepthAndStencil(int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // One packed buffer, 24 bits of depth and 8 of stencil, serves both attachments below.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

// Asks the driver, since no binding is remembered here.
unsigned GlesDevice::boundFramebuffer() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    return static_cast<unsigned>(framebuffer);
}

void GlesDevice::bindFramebuffer(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlesDevice::deleteFramebuffer(unsigned framebuffer, unsigned depthAndStencil) {
    glDeleteFramebuffers(1, &framebuffer);
    // GL ignores the name 0, so a framebuffer without a depth buffer can pass 0 here.
    glDeleteRenderbuffers(1, &depthAndStencil);
}

void GlesDevice::setViewport(const PixelRect& viewport, bool mirrored) {
    if (m_viewport == std::pair(viewport, mirrored)) return;
    m_viewport = {viewport, mirrored};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Mirroring reverses the winding of every triangle. Swapping the front face along with it
    // keeps culling on the same side.
    glFrontFace(mirrored ? GL_CW : GL_CCW);
}

void GlesDevice::setScissor(const std::optional<PixelRect>& scissor) {
    // The box outlasts the test, and most frames clip to the same one.
    if (m_scissorTest != scissor.has_value()) {
        m_scissorTest = scissor.has_value();
        setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    }
    // The box is kept while the test is off: clipping to A, then to nothing, then to A again
    // switches the test twice but sets the box once.
    if (scissor && m_scissorBox != scissor) {
        m_scissorBox = scissor;
        glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
    }
}

void GlesDevice::setDepthTest(bool enabled) {
    setEnabled(GL_DEPTH_TEST, enabled);
}

void GlesDevice::setFaceCulling(bool enabled) {
    setEnabled(GL_CULL_FACE, enabled);
}

// Starts a mask: clears one stencil bit to the opposite of the value, then lets each following
// draw put the value where it covers. With bit 4 and true, the bit is cleared to 0 and draws set
// it; with false, it is cleared to 4 and draws take it away. Colours stay switched off until
// testStencil() is called.
void GlesDevice::writeStencil(unsigned bit, bool value) {
    // The calls below overwrite the test's settings, so the next testStencil() must not be
    // skipped, even for the same bits.
    m_testedStencil.reset();
    const auto set = static_cast<GLint>(bit);
    glEnable(GL_STENCIL_TEST);
    // The mask holds for the clear as well as for the draws, so the masks in the other bits
    // survive.
    glStencilMask(bit);
    glClearStencil(value ? 0 : set);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, value ? set : 0, bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

// Draws pass only where all the given bits are set: with 5, bits 1 and 4 must both be there, and
// the others don't matter. With 0 the test is off and everything passes.
void GlesDevice::testStencil(unsigned bits) {
    if (m_testedStencil == bits) return;
    m_testedStencil = bits;
    setEnabled(GL_STENCIL_TEST, bits != 0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Undoes the colour mask of writeStencil(), also when the bits are 0.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlesDevice::clear(Color4 premultiplied) {
    if (m_clearColor != premultiplied) {
        m_clearColor = premultiplied;
        const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
        glClearColor(unit(premultiplied.r), unit(premultiplied.g), unit(premultiplied.b), unit(premultiplied.a));
    }
    // GL clears within the scissor box when that test is on, and only the channels the colour mask
    // lets through.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesDevice::clearDepth() {
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlesDevice::draw(const Vertex* vertices, std::span<const std::uint16_t> indices, unsigned texture, bool blended) {
    if (!m_isSetUpForDraws) {
        m_isSetUpForDraws = true;
        // The source is added as it is, because its colour already contains its alpha:
        // half-transparent red (128, 0, 0, 128) over white gives 128 + 127 = 255 red and 127
        // green.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // With a buffer bound, GL would take the pointers below for offsets into it rather than
        // for addresses.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        for (const GLuint attribute : kAttributes) glEnableVertexAttribArray(attribute);
    }
    bindTexture(texture);
    setBlending(blended);
    // The batch keeps its vertices in one place from flush to flush.
    if (vertices != m_pointedVertices) {
        m_pointedVertices = vertices;
        glVertexAttribPointer(Program::kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
        // Normalized: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
        glVertexAttribPointer(Program::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

// Hands GL over in a known state: premultiplied blending, the first texture unit active, no vertex
// buffer and our attribute arrays off. The state is forgotten already here, so calls to this class
// during the custom drawing reach the driver.
void GlesDevice::prepareForCustomDrawing() {
    setBlending(true);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (const GLuint attribute : kAttributes) glDisableVertexAttribArray(attribute);
    forgetState();
}

void GlesDevice::finishCustomDrawing() {
    // The custom code may have changed anything, so the next draw sets up from scratch.
    forgetState();
}

// Reads from the bound framebuffer, the bottom row first. The target needs width x height x 4
// bytes; rows of 4-byte pixels need no padding.
void GlesDevice::readPixels(const PixelRect& block, std::uint8_t* rgba) {
    glReadPixels(block.x, block.y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlesDevice::bindTexture(unsigned texture) {
    if (m_boundTexture == texture) return;
    // An unknown binding can mean that the active unit is unknown too, as after custom drawing.
    if (!m_boundTexture) glActiveTexture(GL_TEXTURE0);
    m_boundTexture = texture;
    glBindTexture(GL_TEXTURE_2D, texture);
}

void GlesDevice::setBlending(bool enabled) {
    // An unset value equals neither true nor false, so the first call after forgetting goes
    // through.
    if (m_blending == enabled) return;
    m_blending = enabled;
    setEnabled(GL_BLEND, enabled);
}

void GlesDevice::forgetState() {
    m_viewport.reset();
    m_scissorTest.reset();
    m_scissorBox.reset();
    m_testedStencil.reset();
    m_clearColor.reset();
    m_program.reset();
    m_boundTexture.reset();
    m_blending.reset();
    m_isSetUpForDraws = false;
    m_pointedVertices = nullptr;
}

}  // namespace engine
