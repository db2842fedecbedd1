/*
 * Greys pictures by changing the shader program of their nodes, and restores them with a program
 * that keeps the colours. Both kinds share one vertex shader, are created on first use and are
 * then found in the ProgramCache by key. The tree walk hands each node to the single-node setter,
 * which decides whether it is changed.
 */
#include "engine/render/ProgramCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_Tools.h"

using namespace engine;

namespace Brelith {

namespace {

constexpr const char* kNormalProgramKey = "my_gray_normal";

constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 a_addColor;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
varying vec4 v_addColor;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_addColor = a_addColor;
}
)";

// The weights are written into the source as numbers, and alpha is kept. The default weight of 100
// becomes 0.392, so white sums to 1.176 and greyed pictures come out brighter than a plain
// average.
constexpr const char* kGreyShaderFormat = R"(
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord, MIPMAP_BIAS);
    float gray = dot(color.rgb, vec3(%.3f, %.3f, %.3f));
    gl_FragColor = vec4(gray, gray, gray, color.a);
}
)";

Program* normalProgram() {
    ProgramCache& cache = ProgramCache::instance();
    if (Program* program = cache.find(kNormalProgramKey)) return program;
    return cache.add(kNormalProgramKey, Program::create(kVertexShader, Program::kSpriteFragmentShader));
}

Program* greyProgram(Color3 weights) {
    ProgramCache& cache = ProgramCache::instance();
    // Since the weights are part of the shader's text, each combination needs a program and a key
    // of its own, such as "100_100_100".
    const std::string key = Lib_StringTools::VELDRIM_formatKjhgfd("%d_%d_%d", weights.r, weights.g, weights.b);
    if (Program* program = cache.find(key)) return program;
    const std::string shader = Lib_StringTools::VELDRIM_formatKjhgfd(kGreyShaderFormat, weights.r / 255.0,
                                                                     weights.g / 255.0, weights.b / 255.0);
    return cache.add(key, Program::create(kVertexShader, shader));
}

}  // namespace

void Lib_Tools::VELDRIM_switchKjhgfdColor(Node* node, bool grey, Color3 weights) {
    if (!node) return;
    for (Node* child : node->children()) VELDRIM_switchKjhgfdColor(child, grey, weights);
    // The setter passes over a widget itself, so the nodes that draw for it have to be reached
    // here.
    for (Node* renderer : node->renderers()) VELDRIM_switchKjhgfdColor(renderer, grey, weights);
    VELDRIM_setKjhgfdNodeColor(node, grey, weights);
}

void Lib_Tools::VELDRIM_setKjhgfdNodeColor(Node* node, bool grey, Color3 weights) {
    if (!node || as<Widget>(node) || as<TextNode>(node)) return;
    node->setProgram(grey ? greyProgram(weights) : normalProgram());
}

}  // namespace Brelith
