#pragma once

#include "app/data/BagData.h"
#include "app/data/Goods.h"
#include "app/data/PlaneData.h"

#include <map>
#include <variant>
#include <vector>

/// What recycling gives back. The recycling screen shows it as obtained and the server grants exactly it, so both work
/// it out here from the records and the tables alone.
namespace sortie::DecomposeController {

/// The eight kinds of recycling.
inline constexpr Int G_TYPE_1 = 1; ///< equipment materials, decomposed
inline constexpr Int G_TYPE_2 = 2; ///< planes, retired
inline constexpr Int G_TYPE_3 = 3; ///< planes, reborn
inline constexpr Int G_TYPE_4 = 4; ///< parts, reborn
inline constexpr Int G_TYPE_5 = 5; ///< plane fragments, decomposed
inline constexpr Int G_TYPE_6 = 6; ///< UAVs, retired
inline constexpr Int G_TYPE_7 = 7; ///< UAV fragments, decomposed
inline constexpr Int G_TYPE_8 = 8; ///< tactics, decomposed
/// The diamonds that a rebirth costs.
inline constexpr Int REBIRTH_PRICE = 50;

bool isKind(Int kind);
bool isRebirth(Int kind);

/// Something that the recycling screen offers: the record of its kind (a plane or UAV, a part, a material or
/// fragment, a tactic), and the grade that orders and marks it.
struct DecomposeCandidate {
    Int grade = 0;
    std::variant<Plane, Equipment, BagItem, Tactic> record;

    Int id() const;
    /// Where a plane, UAV or part stands; 0 for the rest.
    Int place() const;
};

/// The candidates of a kind in the order of its list. With `hidePlaced`, planes that stand in a formation row are left
/// out of the planes to retire, and fragments of planes on the main grid out of the plane fragments.
std::vector<DecomposeCandidate> candidates(Int kind, bool hidePlaced);

/// An amount of one item code and its item type.
struct ReturnEntry {
    Int num = 0;
    Int type = 0;
};
/// By item code.
using Estimate = std::map<Int, ReturnEntry>;

/// What a kind may give back, each at 0.
Estimate catalogue(Int kind);
/// The entries that are not 0.
std::vector<Goods> obtained(const Estimate& estimate);

void addMaterial(Estimate& estimate, const Goods& material);
/// Retired, or reborn into fragments of itself.
void addPlane(Estimate& estimate, const Plane& plane, bool isRebirth);
void addPart(Estimate& estimate, const Equipment& part);
/// Plane fragments and UAV fragments.
void addFragment(Estimate& estimate, const Goods& fragment);
void addUAV(Estimate& estimate, const Plane& uav);
void addTactic(Estimate& estimate, Int code, Int level, Int count);

/// Splits experience into items of three sizes, largest first; what is left below the smallest is lost.
std::array<Int, 3> splitExp(Int exp, const std::array<Int, 3>& units);

} // namespace sortie::DecomposeController
