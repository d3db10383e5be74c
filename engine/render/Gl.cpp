/*
 * Builds GL programs from source text and keeps the flag that says whether a context exists. A
 * shader that does not compile is only logged; it is attached all the same, and the failed link
 * that follows makes buildProgram() return 0.
 */
#include "engine/render/Gl.h"

#include "engine/core/Log.h"

namespace sortie::gl {
namespace {

bool contextExists = false;

void attachShader(GLuint program, GLenum kind, std::string_view name, std::string_view source) {
    constexpr std::string_view version = "#version 300 es\n";
    const char* parts[] = {version.data(), source.data()};
    // The lengths are passed because a string_view need not end in a null character. The version
    // goes first because GLSL accepts nothing but blanks and comments before it.
    const GLint lengths[] = {static_cast<GLint>(version.size()), static_cast<GLint>(source.size())};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char problem[2048] = "";
        glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
        diagnostic("Shader {} does not compile: {}", name, problem);
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

bool available() {
    return contextExists;
}
void setAvailable(bool available) {
    contextExists = available;
}

GLuint buildProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, name, vertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char problem[2048] = "";
    glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
    diagnostic("Shader {} does not link: {}", name, problem);
    glDeleteProgram(program);
    return 0;
}

} // namespace sortie::gl
