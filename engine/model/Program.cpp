/*
 * Sets uniforms by name and draws vertices that are supplied afresh with each call. drawStream
 * owns one program and one vertex buffer, both created at its first call, so that call already
 * needs a GL context. Uniforms go to whichever program is current, so use must come before set.
 */
#include "engine/model/Program.h"

#include <cstddef>

namespace sortie {
namespace {

constexpr std::string_view streamVertexSource = R"(
uniform mat4 u_transform;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
    gl_Position = u_transform * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// The colour is flat: one corner of each primitive supplies it for the whole primitive, with no
// blending between corners.
constexpr std::string_view streamFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture;
uniform bool u_textured;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = u_textured ? texture(u_texture, v_uv) * v_color : v_color;
})";

/// The one vertex buffer that all streams pass through.
struct StreamBuffer {
    GLuint array = 0, buffer = 0;

    StreamBuffer() {
        glGenVertexArrays(1, &array);
        glGenBuffers(1, &buffer);
        // The vertex array records the buffer bound at the moment an attribute is described, so
        // both must be bound first.
        bind();
        const auto describe = [](GLuint location, GLint count, std::size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                                  reinterpret_cast<void*>(offset));
        };
        describe(0, 3, offsetof(StreamVertex, position));
        describe(1, 2, offsetof(StreamVertex, uv));
        describe(2, 4, offsetof(StreamVertex, color));
    }

    void bind() const {
        glBindVertexArray(array);
        // The vertex array does not remember this binding, and glBufferData writes to whatever is
        // bound here.
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
};

} // namespace

bool Program::use() const {
    glUseProgram(_name);
    return _name != 0;
}

// `values` must hold at least one element, since the first one's address is taken.
void Program::set(std::string_view uniform, std::span<const glm::vec4> values) {
    glUniform4fv(locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::set(std::string_view uniform, std::span<const glm::mat4> values) {
    glUniformMatrix4fv(locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// Asks GL once per name and remembers the answer, even the -1 for an unknown uniform, which GL
// then ignores in set. The map keeps only views of the names, so their text must outlive the
// program.
GLint Program::locate(std::string_view uniform) {
    const auto [entry, added] = _locations.try_emplace(uniform);
    if (added) entry->second = glGetUniformLocation(_name, std::string(uniform).c_str());
    return entry->second;
}

void drawStream(GLenum mode, std::span<const StreamVertex> vertices, const Mat4& toClipSpace, bool textured) {
    static Program program("stream", streamVertexSource, streamFragmentSource);
    static const StreamBuffer stream;
    if (!program.use()) return;
    program.set("u_transform", toGlm(toClipSpace));
    program.set("u_textured", textured);
    stream.bind();
    // Replaces the whole store on each call, so nothing from an earlier stream remains.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

} // namespace sortie
