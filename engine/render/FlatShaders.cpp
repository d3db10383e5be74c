/*
 * Puts GLSL programs together from one vertex shader, a shared fragment head and a short body for
 * each kind, and makes the wanted one current. Positions arrive in clip space, so the vertex stage
 * only hands values on. The program names are kept in _programs, and the GL context must be
 * current in use().
 */
#include "engine/render/FlatShaders.h"

#include "engine/render/Gl.h"

#include <string>

namespace sortie {
namespace {

constexpr const char* vertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = position;
    uv = texturePoint;
    tint = vertexColor;
})";

constexpr const char* fragmentHead = R"(
precision highp float;
uniform highp sampler2D image;
uniform float time;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
)";

const char* fragmentBody(FlatShader shader) {
    switch (shader) {
    case FlatShader::Picture: return "color = texture(image, uv) * tint;";
    case FlatShader::Grey:
        return R"(
        color = texture(image, uv) * tint;
        color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));)";
    case FlatShader::Bloom:
        // Adds four diagonal samples, 2.5 texels away, at 0.14 each, so white all round adds 0.56.
        // Alpha gains nothing.
        return R"(
        vec2 reach = 2.5 / vec2(textureSize(image, 0));
        vec2 across = vec2(reach.x, -reach.y);
        vec3 halo = texture(image, uv + reach).rgb + texture(image, uv - reach).rgb
                  + texture(image, uv + across).rgb + texture(image, uv - across).rgb;
        color = (texture(image, uv) + vec4(halo * 0.14, 0.0)) * tint;)";
    case FlatShader::Noise:
        // Grain comes in blocks of two by two framebuffer pixels and changes 24 times a second: at
        // 1.5 seconds the offset is 12 * 17 = 204. Scaling it by alpha keeps clear pixels clear.
        return R"(
        vec2 cell = floor(gl_FragCoord.xy / 2.0) + floor(fract(time) * 24.0) * 17.0;
        float grain = fract(sin(dot(cell, vec2(0.129898, 0.78233))) * 43758.5453);
        color = texture(image, uv) * tint;
        color.rgb = mix(color.rgb, vec3(grain * color.a), 0.22);)";
    case FlatShader::Cutout: return "if (texture(image, uv).a < 0.5) discard; color = tint;";
    default: return "color = tint;";
    }
}

} // namespace

void FlatShaders::use(FlatShader shader, float seconds) {
    GLuint& program = _programs[static_cast<int>(shader)];
    if (!program)
        program = gl::buildProgram("flat", vertexSource, std::string(fragmentHead) + fragmentBody(shader) + "}");
    glUseProgram(program);
    if (shader == FlatShader::Noise) glUniform1f(glGetUniformLocation(program, "time"), seconds);
}

} // namespace sortie
