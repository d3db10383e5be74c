#pragma once

#include "engine/model/Material.h"
#include "engine/model/ModelData.h"

namespace sortie {

struct DrawContext;

/// How one model looks in one frame.
struct ModelLook {
    const ModelData& data;
    const std::vector<Mat4>& pose;
    const Material& material;
    /// In place of the primitives' own, when not null.
    const Texture* texture;
    const Water* water;
    double waterSeconds;
};

/// Only while drawing.
void drawPrimitive(const ModelData::Primitive& primitive, const ModelLook& look, const DrawContext& context);

} // namespace sortie
