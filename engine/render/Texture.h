#pragma once

#include "engine/scene/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

class Owner;

/// Pixels in memory: RGBA with straight alpha, the top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    /// Decodes PNG or JPEG; empty when the bytes are neither.
    static Bitmap decode(std::string_view bytes);
    bool savePng(const std::string& file) const;
};

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool smooth = true, mipmaps = false, repeat = false;

    bool operator==(const Sampling&) const = default;
};

/// An image for the GPU. Its size is known at once; it is decoded and uploaded only when first drawn. On the GPU its
/// alpha is premultiplied, and v = 0 is the top row.
class Texture {
public:
    /// The shared texture of a resource. Null, with a diagnostic, when it is missing or broken.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// Starts decoding on another thread when frames are being drawn; `done` runs on a later frame, unless the owner is
    /// gone.
    static void loadAsync(std::string_view path, std::function<void(std::shared_ptr<Texture>)> done,
                          const Owner* owner = nullptr);
    /// Waits until no picture is being decoded on another thread.
    static void awaitDecoding();
    /// Forgets the textures that nothing shows, but for those drawn last, up to a few megabytes: a screen opened again
    /// soon after finds its pictures ready rather than decoding them again.
    static void releaseUnused();
    /// Makes every later `load` read its file afresh.
    static void releaseAll();
    /// How many textures have been read from their files and uploaded so far: a benchmark tells a screen that opens
    /// with cold caches by it.
    static std::size_t filesRead();

    explicit Texture(Bitmap bitmap);
    /// A blank texture to `write` into.
    Texture(std::string path, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Starts decoding its file on another thread when frames are being drawn, so that a first draw soon after waits
    /// only for what is left. Models call it as they load, and the renderer for what a frame shows for the first time:
    /// a hall or a page reads a score of pictures, which then decode side by side rather than one after the other
    /// inside the first frame.
    void prefetch() const;

    const std::string& path() const { return _path; }
    Size size() const { return {_width, _height}; }
    Sampling sampling() const { return _sampling; }
    void setSampling(Sampling sampling);
    /// Overwrites a part of the image, counted from the top left.
    void write(int x, int y, Bitmap patch);

    /// Binds to the active texture unit, uploading first when needed. Only while drawing.
    void bind() const;
    /// Whether no pixel lets anything through. Only while drawing.
    bool opaque() const;

private:
    /// What it takes on the GPU once uploaded.
    std::size_t bytes() const;
    struct Gpu;
    void upload() const;

    std::string _path;
    int _width, _height;
    Sampling _sampling;
    std::unique_ptr<Gpu> _gpu;
};

} // namespace sortie
