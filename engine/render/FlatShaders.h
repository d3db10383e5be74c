#pragma once

namespace sortie {

/// `Cutout` drops the see-through pixels of a picture, for a stencil.
enum class FlatShader { Fill, Picture, Grey, Bloom, Noise, Cutout, Count };

/// The programs for flat triangles, each built when first used. They are kept apart, and tiny, because a software
/// rasteriser pays for every instruction on every pixel.
class FlatShaders {
public:
    void use(FlatShader shader, float seconds);

private:
    unsigned _programs[static_cast<int>(FlatShader::Count)] = {};
};

} // namespace sortie
