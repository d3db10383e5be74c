#pragma once

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

namespace sortie::art::mesh {

/// What one aircraft is made from; the names are those of art/models/aircraft.model.
struct AircraftOrder {
    std::string design;
    std::string scheme;
    std::string nation;
    std::string grade;
    int seed = 0;     ///< varies the proportions and the camouflage; 0 keeps the design as drawn
    float size = 180; ///< the greater of length and span
    int textureSize = 512;
    std::string textureFile;
};

/// A frame in which the aircraft flies level with its wheels up.
constexpr int flightFrame = 52;

/// The nose points along +z and the fin along +y.
Shape buildAircraft(const Entry& catalogue, const AircraftOrder& order);

} // namespace sortie::art::mesh
