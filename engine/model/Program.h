#pragma once

#include "engine/model/Glm.h"
#include "engine/render/Gl.h"

#include <map>
#include <span>
#include <string>

namespace sortie {

/// A shader program with its uniforms by name. Only while drawing.
class Program {
public:
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
        : _name(gl::buildProgram(name, vertexSource, fragmentSource)) {}

    /// False when it did not compile.
    bool use() const;
    /// The names are string literals.
    void set(std::string_view uniform, int value) { glUniform1i(locate(uniform), value); }
    void set(std::string_view uniform, glm::vec4 value) { set(uniform, {&value, 1}); }
    void set(std::string_view uniform, const glm::mat4& value) { set(uniform, {&value, 1}); }
    void set(std::string_view uniform, std::span<const glm::vec4> values);
    void set(std::string_view uniform, std::span<const glm::mat4> values);

private:
    GLint locate(std::string_view uniform);

    GLuint _name;
    std::map<std::string_view, GLint> _locations;
};

/// A corner of a triangle or line that is made anew every frame. The colour is premultiplied.
struct StreamVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

/// Draws with the texture that is bound, or with the colours alone.
void drawStream(GLenum mode, std::span<const StreamVertex> vertices, const Mat4& toClipSpace, bool textured);

} // namespace sortie
