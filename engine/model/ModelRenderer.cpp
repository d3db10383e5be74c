/*
 * Draws the primitives of a model with OpenGL. For each one, drawPrimitive picks a texture and a
 * set of features, gets the shader program compiled for exactly that set, fills in its uniforms
 * and draws from buffers that are uploaded on first use. Programs are shared by all models, while
 * buffers belong to the primitive's data and so to every model of that file. Colours leave the
 * shader multiplied by their alpha.
 */
#include "engine/model/ModelRenderer.h"

#include "engine/model/Light.h"
#include "engine/model/Program.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstddef>

namespace sortie {
namespace {

using Primitive = ModelData::Primitive;
// Sizes the shader's light arrays as well as the ones in setLights. Directional lights beyond the
// third are left out; ambient ones have no limit.
constexpr std::size_t maxLights = 3;

// The defines from programFor are put in front of this text and choose between one joint, four
// blended joints and a plain world matrix. The locations must match those in bindBuffers.
constexpr std::string_view vertexSource = R"(
uniform mat4 u_world, u_viewProjection;
uniform vec4 u_tint, u_eye;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_shade;
#if SKINNED
// Each joint already includes the model's place in the world.
uniform mat4 u_joints[MAX_JOINTS];
layout(location = 5) in vec4 a_joints;
#if !RIGID
layout(location = 4) in vec4 a_weights;
#endif
#endif
out vec2 v_uv;
out vec3 v_shade, v_normal, v_toEye;
void main() {
#if SKINNED && RIGID
    mat4 world = u_joints[int(a_joints.x)];
#elif SKINNED
    mat4 world = u_joints[int(a_joints.x)] * a_weights.x + u_joints[int(a_joints.y)] * a_weights.y +
                 u_joints[int(a_joints.z)] * a_weights.z + u_joints[int(a_joints.w)] * a_weights.w;
#else
    mat4 world = u_world;
#endif
    vec4 position = world * vec4(a_position, 1.0);
    gl_Position = u_viewProjection * position;
    v_uv = a_uv;
    v_shade = a_shade * u_tint.rgb;
    v_normal = mat3(world) * a_normal;
    v_toEye = u_eye.xyz - position.xyz;
})";

constexpr std::string_view fragmentSource = R"(
precision highp float;
uniform sampler2D u_texture, u_bumps, u_gradient;
uniform vec4 u_tint, u_ambient, u_toLight[MAX_LIGHTS], u_lightColor[MAX_LIGHTS];
uniform vec4 u_sheen; // highlight, shininess, rim
uniform vec4 u_water; // seconds, strength
uniform vec4 u_waterTint;
in vec2 v_uv;
in vec3 v_shade, v_normal, v_toEye;
out vec4 o_color;

vec4 water() {
    float swell = texture(u_bumps, v_uv * 3.0 + u_water.x * vec2(0.006, 0.004)).r;
    vec2 uv = (v_uv + swell * u_water.y * 4.0) * 9.0;
    vec3 normal = normalize(texture(u_texture, uv + u_water.x * vec2(0.02, 0.013)).xyz +
                            texture(u_texture, uv * 1.7 - u_water.x * vec2(0.017, -0.024)).xyz - 1.0);
    float slope = dot(normal.xy, vec2(0.8, 0.6));
    vec3 color = texture(u_gradient, vec2(clamp(0.15 + 0.7 * swell + 1.3 * slope, 0.02, 0.98), 0.5)).rgb;
    return vec4(mix(color, u_waterTint.rgb, 0.45) + 0.4 * smoothstep(0.24, 0.42, slope), 1.0) * u_waterTint.a;
}

vec3 lit(vec3 color, float alpha) {
    vec3 normal = normalize(v_normal), toEye = normalize(v_toEye);
    // Ambient light comes as from a cool sky over dark ground, and a little from the viewer, so that it shows shape.
    float facing = max(dot(normal, toEye), 0.0);
    vec3 light = u_ambient.rgb * vec3(0.93, 1.0, 1.14) * (0.68 + 0.22 * normal.y + 0.36 * facing);
    vec3 gloss = vec3(0.55, 0.75, 1.0) * u_sheen.z * pow(1.0 - facing, 4.0);
    for (int index = 0; index < MAX_LIGHTS; ++index) {
        vec3 toLight = u_toLight[index].xyz, lightColor = u_lightColor[index].rgb;
        light += 0.72 * lightColor * max(dot(normal, toLight), 0.0);
        gloss += lightColor * u_sheen.x * pow(max(dot(normal, normalize(toLight + toEye)), 0.0001), u_sheen.y);
    }
    // Strong light is eased off, so that pale paint keeps its detail.
    return color * min(light, 0.62 + 0.34 * light) + gloss * alpha * u_tint.rgb;
}

void main() {
#if WATER
    vec4 color = water();
#elif TEXTURED
    vec4 color = texture(u_texture, v_uv);
#else
    vec4 color = vec4(1.0);
#endif
#if CUT_OUT
    if (color.a < 0.5) discard;
    color /= color.a;
#endif
    color.rgb *= v_shade;
#if LIT
    color.rgb = lit(color.rgb, color.a);
#endif
#if GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    o_color = color * u_tint.a;
})";

/// What a shader is compiled for. Each combination is a program of its own, since branches cost a software renderer
/// dearly.
struct Features {
    bool skinned, rigid, textured, lit, cutOut, water, grey;

    // Gives the order that the map of programs needs for its keys.
    auto operator<=>(const Features&) const = default;
};

// Compiles a combination when it is first asked for and keeps it. References stay valid as more
// programs are added, since a map does not move its entries.
Program& programFor(const Features& features) {
    static std::map<Features, Program> programs;
    if (const auto known = programs.find(features); known != programs.end()) return known->second;
    std::string defines;
    const std::pair<std::string, std::size_t> values[] = {
        {"SKINNED", features.skinned},   {"RIGID", features.rigid},
        {"TEXTURED", features.textured}, {"LIT", features.lit},
        {"CUT_OUT", features.cutOut},    {"WATER", features.water},
        {"GREY", features.grey},         {"MAX_JOINTS", ModelData::maxJoints},
        {"MAX_LIGHTS", maxLights}};
    // The flags have become numbers, so a line reads "#define LIT 1" and works with #if in the
    // shaders. Both shaders get the same list.
    for (const auto& [name, value] : values) defines += "#define " + name + " " + std::to_string(value) + "\n";
    return programs
        .try_emplace(features, "model", defines + std::string(vertexSource), defines + std::string(fragmentSource))
        .first->second;
}

// Leaves the primitive's vertex array bound, creating it on the first call. The array remembers
// the attributes and the index buffer, so later calls need just the one bind.
void bindBuffers(const Primitive& primitive) {
    if (primitive.buffers) return glBindVertexArray(primitive.buffers->array);
    primitive.buffers = std::make_unique<ModelData::Buffers>();
    glGenVertexArrays(1, &primitive.buffers->array);
    glBindVertexArray(primitive.buffers->array);
    const auto upload = [](GLenum target, GLuint& buffer, const auto& values) {
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
        glBufferData(target, static_cast<GLsizeiptr>(std::span(values).size_bytes()), values.data(), GL_STATIC_DRAW);
    };
    upload(GL_ARRAY_BUFFER, primitive.buffers->vertices, primitive.vertices);
    // The vertex array must be bound by now, as it records which index buffer belongs to it.
    upload(GL_ELEMENT_ARRAY_BUFFER, primitive.buffers->indices, primitive.indices);
    const auto describe = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Without normalizing, the joint bytes reach the shader as whole numbers: 7 arrives as
        // 7.0, ready to pick a matrix.
        glVertexAttribPointer(location, count, type, GL_FALSE, sizeof(ModelData::Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 3, GL_FLOAT, offsetof(ModelData::Vertex, position));
    describe(1, 3, GL_FLOAT, offsetof(ModelData::Vertex, normal));
    describe(2, 2, GL_FLOAT, offsetof(ModelData::Vertex, uv));
    describe(3, 3, GL_FLOAT, offsetof(ModelData::Vertex, shade));
    describe(4, 4, GL_FLOAT, offsetof(ModelData::Vertex, weights));
    describe(5, 4, GL_UNSIGNED_BYTE, offsetof(ModelData::Vertex, joints));
}

void setLights(Program& program, const Material& material, const DrawContext& context) {
    /// What a white ambient light amounts to, which leaves room for the directional ones.
    constexpr float fullAmbient = .72f;
    std::array<glm::vec4, maxLights> directions, colors;
    // Slots without a light keep a black colour, so the shader can run through all of them without
    // a count.
    directions.fill({0, 1, 0, 0});
    colors.fill(glm::vec4(0));
    glm::vec4 ambient(0);
    std::size_t count = 0;
    const std::vector<const Light*> lights = Light::shiningFor(context.cameraFlag);
    for (const Light* light : lights) {
        const glm::vec4 color = toGlm(light->color()) * light->intensity();
        if (const std::optional<Vec3> direction = light->worldDirection(); !direction) {
            ambient += color;
        } else if (count < maxLights) {
            // Lights store the way they shine, while the shader wants the way towards them.
            directions[count] = glm::vec4(-toGlm(*direction), 0);
            colors[count++] = color;
        }
    }
    // The plain daylight is fixed to the camera: its direction is given in view space and turned
    // into the world by the inverse view. The 0 in w keeps the camera's position out of it.
    if (lights.empty()) {
        ambient = glm::vec4(.7f);
        directions[0] = glm::normalize(glm::inverse(toGlm(context.view)) * glm::vec4(-.35f, .75f, .55f, 0));
        colors[0] = {.85f, .8f, .7f, 1};
    }
    // Ambient light moves each channel from the material's fill towards full. With a fill of 0.15
    // and ambient light of 0.5 that is 0.15 + 0.57 * 0.5 = 0.435. Several ambient lights add up
    // but count for no more than 1, and a fill above 0.72 is never lowered.
    program.set("u_ambient", glm::mix(glm::vec4(material.fill), glm::vec4(std::max(fullAmbient, material.fill)),
                                      glm::min(ambient, 1.f)));
    program.set("u_toLight", directions);
    program.set("u_lightColor", colors);
    program.set("u_sheen", glm::vec4(material.highlight, material.shininess, material.rim, 0));
    program.set("u_eye", glm::vec4(toGlm(context.eye), 1));
}

// Read from right to left, each matrix takes a vertex from the bind pose into the joint's space,
// from there to the joint's present place in the model, and then into the world. Just the skin's
// own joints are sent, as the rest of the array is not filled.
void setJoints(Program& program, const glm::mat4& world, const ModelData::Skin& skin, const std::vector<Mat4>& pose) {
    std::array<glm::mat4, ModelData::maxJoints> joints;
    for (std::size_t joint = 0; joint < skin.joints.size(); ++joint)
        joints[joint] = world * toGlm(pose[skin.joints[joint]]) * skin.inverseBinds[joint];
    program.set("u_joints", std::span<const glm::mat4>(joints.data(), skin.joints.size()));
}

// Uses units 1 and 2 and leaves 2 active, so the caller must switch back to unit 0 before it binds
// the normals there.
void setWater(Program& program, const Water& water, double seconds) {
    glActiveTexture(GL_TEXTURE1);
    water.bumps->bind();
    glActiveTexture(GL_TEXTURE2);
    water.gradient->bind();
    program.set("u_bumps", 1);
    program.set("u_gradient", 2);
    program.set("u_water", glm::vec4(seconds, water.strength, 0, 0));
    program.set("u_waterTint", toGlm(water.tint));
}

} // namespace

ModelData::Buffers::~Buffers() {
    // When GL is not available, the data can still be destroyed without a GL call. Names that are
    // still 0 are ignored by the deletes.
    if (!gl::available()) return;
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void drawPrimitive(const Primitive& primitive, const ModelLook& look, const DrawContext& context) {
    // Water comes first, then the texture set on the model, then the file's own.
    const Texture* texture = look.water     ? look.water->normals.get()
                             : look.texture ? look.texture
                                            : primitive.texture.get();
    // Rigid is set only together with a skin, so that primitives without one do not need two equal
    // programs.
    const Features features{.skinned = primitive.skin.has_value(),
                            .rigid = primitive.skin && primitive.rigid,
                            .textured = texture != nullptr,
                            .lit = primitive.lit && look.material.lit && !look.water,
                            .cutOut = primitive.alpha == Primitive::Alpha::mask,
                            .water = look.water != nullptr,
                            .grey = context.grey};
    Program& program = programFor(features);
    // Leaves before any drawing state is changed if the program cannot be used.
    if (!program.use()) return;

    // The joints already carry a skinned primitive to its place, so its node's transform is left
    // out.
    const glm::mat4 world = toGlm(primitive.skin ? context.world : context.world * look.pose[primitive.node]);
    if (primitive.skin)
        setJoints(program, world, look.data.skins[*primitive.skin], look.pose);
    else
        program.set("u_world", world);
    program.set("u_viewProjection", toGlm(context.projection * context.view));
    program.set("u_tint", toGlm(context.color) * primitive.color);
    if (features.lit) setLights(program, look.material, context);
    if (look.water) setWater(program, *look.water, look.waterSeconds);
    glActiveTexture(GL_TEXTURE0);
    if (texture) texture->bind();

    // An opaque primitive that is merely faded blends but still writes depth, so its far side does
    // not show through wherever the near side was drawn first. One with blended paint writes no
    // depth and hides nothing drawn after it.
    const bool translucent = primitive.alpha == Primitive::Alpha::blend;
    (translucent || context.color.a < 255 ? glEnable : glDisable)(GL_BLEND);
    (primitive.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    // A mirroring transform, such as a scale of -1 along x, turns the triangles' winding round, so
    // the other side has to be culled.
    glCullFace(glm::determinant(world) < 0 ? GL_FRONT : GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(!translucent);
    bindBuffers(primitive);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(primitive.indices.size()), GL_UNSIGNED_INT, nullptr);
    // Unbinding keeps later index buffer bindings elsewhere from being recorded in this
    // primitive's array.
    glBindVertexArray(0);
}

} // namespace sortie
