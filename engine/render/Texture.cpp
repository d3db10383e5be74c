#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Gl.h"
#include "engine/scene/Stage.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <future>
#include <unordered_map>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sortie {
namespace {

constexpr int largestSide = 8192;
/// What the textures that nothing shows may keep, the most recently drawn first. Decoding a page's large picture takes
/// longer than a frame, and a player often comes back to the page; a sky or a hall's pictures are larger than this.
/// Much more would take the memory of a session that has seen every screen past its target (32 MB came to 400 MB).
constexpr std::size_t keptUnusedBytes = std::size_t{24} << 20;
/// Counts the binds, so that the textures drawn last are known.
std::uint64_t bindsSoFar = 0;

/// By the file that the name led to, so that a change of search paths takes effect at once.
std::unordered_map<std::string, std::shared_ptr<Texture>>& cache() {
    static auto* textures = new std::unordered_map<std::string, std::shared_ptr<Texture>>;
    return *textures;
}

/// Returns whether every pixel is opaque.
bool premultiply(Bitmap& bitmap) {
    bool opaque = true;
    for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
    return opaque;
}

/// The next smaller level of a mipmap: each pixel the mean of the two by two it covers (of an odd side the last column
/// or row drops out, and a side of one pixel stays one). Premultiplied pixels average without dark fringes.
Bitmap halve(const Bitmap& bitmap) {
    Bitmap half{std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1), {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    const auto at = [&](int x, int y) {
        return &bitmap.pixels[4 * (std::size_t(std::min(y, bitmap.height - 1)) * bitmap.width +
                                   std::min(x, bitmap.width - 1))];
    };
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x, out += 4) {
            const std::uint8_t *a = at(2 * x, 2 * y), *b = at(2 * x + 1, 2 * y), *c = at(2 * x, 2 * y + 1),
                               *d = at(2 * x + 1, 2 * y + 1);
            for (int channel = 0; channel < 4; ++channel)
                out[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
        }
    return half;
}

/// Pixels ready to upload: premultiplied, and with every smaller level down to one pixel when mipmapped.
struct Prepared {
    Bitmap pixels;
    bool opaque = false;
    std::vector<Bitmap> smaller;

    /// On the decoding thread when it can be. Making the levels here rather than asking the driver keeps the work off
    /// the game's thread, and a software driver's own mipmapping holds on to some twenty megabytes more, which come and
    /// go from one screen to the next.
    void addLevels() {
        for (const Bitmap* level = &pixels; level->width > 1 || level->height > 1; level = &smaller.back())
            smaller.push_back(halve(*level));
    }
};

Prepared prepare(Bitmap bitmap, bool mipmaps) {
    Prepared prepared{std::move(bitmap)};
    if (prepared.pixels.pixels.empty()) return prepared;
    prepared.opaque = premultiply(prepared.pixels);
    if (mipmaps) prepared.addLevels();
    return prepared;
}

std::size_t filesReadSoFar = 0;

Prepared prepareFile(const std::string& file, bool mipmaps) {
    return prepare(Bitmap::decode(Files::readPath(file).value_or("")), mipmaps);
}

/// Filters and wrapping; the levels of a mipmap come from the caller.
void applySampling(Sampling sampling) {
    const GLint near = sampling.smooth ? GL_LINEAR : GL_NEAREST, wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void uploadLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

} // namespace

/// The texture's side on the GPU, and what waits to be uploaded to it.
struct Texture::Gpu {
    struct Patch {
        int x, y;
        Bitmap bitmap;
    };

    GLuint name = 0;
    bool opaque = false;
    /// When it was last bound, by `bindsSoFar`.
    std::uint64_t boundAt = 0;
    std::optional<Sampling> applied;
    /// Whether the smaller levels on the GPU match the largest.
    bool mipmapped = false;
    /// Where the first upload comes from: a decoding under way, a file, or pixels given.
    std::future<Prepared> decoding;
    std::string file;
    Bitmap pixels;
    std::vector<Patch> patches;
};

Texture::Texture(Bitmap bitmap) : Texture({}, bitmap.width, bitmap.height) {
    _gpu->pixels = std::move(bitmap);
}

Texture::Texture(std::string path, int width, int height)
    : _path(std::move(path)), _width(width), _height(height), _gpu(std::make_unique<Gpu>()) {}

Texture::~Texture() {
    if (_gpu->name && gl::available()) glDeleteTextures(1, &_gpu->name);
}

// A broken copy (an update's) gives way to the next one on the search paths.
std::shared_ptr<Texture> Texture::load(std::string_view path) {
    if (const auto file = Files::find(path))
        if (const auto known = cache().find(*file); known != cache().end()) return known->second;
    int width = 0, height = 0;
    bool seen = false;
    const auto file = Files::findChecked(path, [&](const std::string& candidate) -> std::optional<std::string> {
        seen = true;
        if (stbi_info(candidate.c_str(), &width, &height, nullptr) && width >= 1 && height >= 1 &&
            width <= largestSide && height <= largestSide)
            return std::nullopt;
        return fmt::format("Picture {} is broken", candidate);
    });
    if (!file) {
        if (!seen) diagnostic("Picture {} is missing", path);
        return nullptr;
    }
    if (const auto known = cache().find(*file); known != cache().end()) return known->second;
    const auto texture = std::make_shared<Texture>(std::string(path), width, height);
    texture->_gpu->file = *file;
    return cache()[*file] = texture;
}

void Texture::loadAsync(std::string_view path, std::function<void(std::shared_ptr<Texture>)> done, const Owner* owner) {
    const auto texture = load(path);
    if (texture) texture->prefetch();
    // The first draw waits for whatever is left of the decoding.
    if (done)
        stage().timers().after(
            0, [texture, done = std::move(done)] { done(texture); }, owner);
}

void Texture::prefetch() const {
    if (gl::available() && !_gpu->name && !_gpu->file.empty() && !_gpu->decoding.valid())
        _gpu->decoding = std::async(std::launch::async, prepareFile, _gpu->file, _sampling.mipmaps);
}

void Texture::awaitDecoding() {
    for (const auto& [file, texture] : cache())
        if (texture->_gpu->decoding.valid()) texture->_gpu->decoding.wait();
}

void Texture::releaseUnused() {
    using Entry = decltype(cache().begin());
    std::vector<Entry> unused;
    for (auto entry = cache().begin(); entry != cache().end(); ++entry)
        if (entry->second.use_count() == 1) unused.push_back(entry);
    std::ranges::sort(unused, std::ranges::greater{}, [](Entry entry) { return entry->second->_gpu->boundAt; });
    std::size_t kept = 0, released = 0;
    for (const Entry entry : unused) {
        const Texture& texture = *entry->second;
        const std::size_t bytes = texture.bytes();
        if (texture._gpu->name && kept + bytes <= keptUnusedBytes) {
            kept += bytes;
            continue;
        }
        cache().erase(entry);
        ++released;
    }
    if (released == 0) return;
#ifdef __GLIBC__
    // What the pictures and the renderer's copies leave free lies among blocks still in use, and the allocator would
    // keep it: tens of megabytes once many screens have been seen. Handing it back takes a millisecond or two.
    malloc_trim(0);
#endif
}

void Texture::releaseAll() {
    cache().clear();
}

void Texture::setSampling(Sampling sampling) {
    _sampling = sampling;
}

void Texture::write(int x, int y, Bitmap patch) {
    if (x < 0 || y < 0 || x + patch.width > _width || y + patch.height > _height) return;
    _gpu->patches.push_back({x, y, std::move(patch)});
}

std::size_t Texture::filesRead() {
    return filesReadSoFar;
}

void Texture::upload() const {
    Prepared prepared;
    if (_gpu->file.empty()) {
        prepared = prepare(std::move(_gpu->pixels), _sampling.mipmaps);
    } else {
        ++filesReadSoFar;
        prepared = _gpu->decoding.valid() ? _gpu->decoding.get() : prepareFile(_gpu->file, _sampling.mipmaps);
        // Sound but for its header, as the load checks it: an update that brought it is dropped all the same.
        if (prepared.pixels.pixels.empty()) {
            diagnostic("Picture {} is broken", _path);
            Files::reportUnreadable(_gpu->file);
        }
    }
    if (prepared.pixels.pixels.empty())
        prepared.pixels = {_width, _height, std::vector<std::uint8_t>(std::size_t{4} * _width * _height)};
    // Mipmapped since its decoding started.
    if (_sampling.mipmaps && prepared.smaller.empty()) prepared.addLevels();
    _gpu->opaque = prepared.opaque;
    glGenTextures(1, &_gpu->name);
    glBindTexture(GL_TEXTURE_2D, _gpu->name);
    // The filters first, so that the driver sizes its storage for the levels that will come.
    applySampling(_sampling);
    _gpu->applied = _sampling;
    uploadLevel(0, prepared.pixels);
    for (std::size_t level = 0; level < prepared.smaller.size(); ++level)
        uploadLevel(static_cast<int>(level) + 1, prepared.smaller[level]);
    _gpu->mipmapped = !prepared.smaller.empty();
}

std::size_t Texture::bytes() const {
    const std::size_t level = std::size_t{4} * _width * _height;
    // The smaller levels of a mipmapped texture add a third.
    return _sampling.mipmaps ? level + level / 3 : level;
}

void Texture::bind() const {
    if (!_gpu->name) upload();
    _gpu->boundAt = ++bindsSoFar;
    glBindTexture(GL_TEXTURE_2D, _gpu->name);
    for (auto& [x, y, bitmap] : std::exchange(_gpu->patches, {})) {
        if (!premultiply(bitmap)) _gpu->opaque = false;
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
        _gpu->mipmapped = false;
    }
    // Mipmapped only after its upload (a picture drawn small later), or written into since: the driver makes the
    // levels from what it holds.
    if (_sampling.mipmaps && !_gpu->mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        _gpu->mipmapped = true;
    }
    if (std::exchange(_gpu->applied, _sampling) != _sampling) applySampling(_sampling);
}

bool Texture::opaque() const {
    if (!_gpu->name || !_gpu->patches.empty()) bind();
    return _gpu->opaque;
}

} // namespace sortie
