#pragma once

#include "tools/art/image/Image.h"

namespace sortie::art {

Image resized(const Image& image, glm::ivec2 size);
/// Scaled, keeping its proportions, to the largest size that fits the box.
Image fitted(const Image& image, glm::vec2 box);
/// The part with this corner and size; what lies outside the picture is transparent.
Image cropped(const Image& image, glm::ivec2 corner, glm::ivec2 size);
/// Without its transparent margins.
Image trimmed(const Image& image);
/// With a transparent margin on all sides.
Image padded(const Image& image, int margin);
Image flipped(const Image& image, bool vertically);
/// Turned clockwise about its centre. Quarter turns swap the sides; other angles keep the size.
Image rotated(const Image& image, float degrees);
/// A Gaussian blur with this standard deviation in pixels.
Image blurred(const Image& image, float radius);
/// The picture's shape in one colour.
Image silhouette(const Image& image, Color color);

void multiply(Image& image, Color factor);
void desaturate(Image& image);
/// Repaints the picture in shades of one colour, keeping its lights and shadows.
void colorize(Image& image, Color color);
/// Keeps only what the mask, of the same size, covers.
void clipTo(Image& image, const Image& mask);
/// Puts a blurred copy of the shape behind it: a glow, or with an offset a shadow.
void addGlow(Image& image, Color color, float radius, glm::ivec2 offset = {0, 0});
void addOutline(Image& image, Color color, float thickness);
/// Lights the shape's edges from the upper left, as if it stood out by `depth` pixels.
void emboss(Image& image, float depth, float strength = 1);

} // namespace sortie::art
