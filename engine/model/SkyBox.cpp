/*
 * Draws a sky from six pictures by shading one large triangle with a view ray per pixel. SkyBox
 * only queues a closure; when that runs, it computes the ray matrix and binds the CubeTexture,
 * which decodes and uploads its faces on the first bind. All GL calls thus wait until drawing, and
 * constructing either object needs no context.
 */
#include "engine/model/SkyBox.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/model/Program.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace sortie {
namespace {

// One triangle that covers the screen, on the far plane.
constexpr std::string_view vertexSource = R"(
uniform mat4 u_screenToRay;
out vec3 v_ray;
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
    v_ray = mat3(u_screenToRay) * vec3(gl_Position.xy, -1.0);
})";

constexpr std::string_view fragmentSource = R"(
precision highp float;
uniform samplerCube u_faces;
uniform vec4 u_tint;
in vec3 v_ray;
out vec4 o_color;
void main() {
    o_color = vec4(texture(u_faces, v_ray).rgb * u_tint.rgb, 1.0);
})";

} // namespace

CubeTexture::CubeTexture(std::array<std::string, 6> faces, bool smooth) : _faces(std::move(faces)), _smooth(smooth) {
    for (const std::string& face : _faces) {
        if (!Files::exists(face)) diagnostic("Missing sky face {}", face);
    }
}

CubeTexture::~CubeTexture() {
    if (_name != 0 && gl::available()) glDeleteTextures(1, &_name);
}

// The name doubles as the mark of a finished upload. It is set before the faces are read, so a
// face that fails is not tried again on later binds.
void CubeTexture::bind() {
    const bool uploaded = _name != 0;
    if (!uploaded) glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_CUBE_MAP, _name);
    if (uploaded) return;
    // GL numbers the six face targets consecutively, so counting up from this one follows the
    // order of `_faces`.
    GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
    for (const std::string& face : _faces) {
        // A broken copy (an update's) gives way to the next one on the search paths.
        Bitmap bitmap;
        const auto found = Files::readChecked(face, [&](const std::string& path, std::string_view content) {
            bitmap = Bitmap::decode(content);
            const bool square = !bitmap.pixels.empty() && bitmap.width == bitmap.height;
            return square ? std::nullopt : std::optional(fmt::format("Sky face {} is no square picture", path));
        });
        if (!found) break;
        glTexImage2D(target++, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
    // Only level 0 is uploaded, while GL's default minifying filter expects mipmaps; without this
    // the texture would be incomplete.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_CUBE_MAP, filter, _smooth ? GL_LINEAR : GL_NEAREST);
    }
}

Owned<Node> SkyBox::cloneSelf() const {
    return Owned<Node>(new SkyBox(*this));
}

void SkyBox::draw(DrawList& list) {
    if (!_texture) return;
    // Depth-tested among the opaque models, so that it spares those drawn before it.
    list.custom(Pass::Opaque, [texture = _texture](const DrawContext& context) {
        static Program program("sky box", vertexSource, fragmentSource);
        if (!program.use()) return;
        const glm::mat4 projection = toGlm(context.projection);
        // Undoes the projection's scale: with projection[0][0] = 2, the screen edge x = 1 becomes
        // .5 at depth -1. The shader takes only the 3x3 part of the product, which drops the
        // camera's place.
        const glm::mat4 unproject(glm::mat3({1 / projection[0][0], 0, 0}, {0, 1 / projection[1][1], 0}, {0, 0, 1}));
        program.set("u_screenToRay", glm::inverse(toGlm(context.view)) * unproject);
        program.set("u_tint", toGlm(context.color));
        glActiveTexture(GL_TEXTURE0);
        texture->bind();
        // The triangle lies at depth exactly 1, the usual cleared depth, which a strict GL_LESS
        // would reject.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glBindVertexArray(0);
        // The corners come from gl_VertexID alone: (-1,-1), (3,-1) and (-1,3), enough to cover the
        // square from -1 to 1.
        glDrawArrays(GL_TRIANGLES, 0, 3);
    });
}

} // namespace sortie
