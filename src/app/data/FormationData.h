#pragma once

#include "app/data/PlaneData.h"
#include "app/db/Row.h"

namespace sortie {

/// One position of the formation or one hangar slot.
struct FormationCell {
    Int id = 0;
    /// The unit's row of the plane table or the UAV table; its id is the unit's code.
    Row localData;

    /// The unit as it is now; an empty record in an empty cell.
    const Plane& onlineData() const { return PlaneData.find(id); }
    explicit operator bool() const { return id != 0; }
};

/// The cells of the units that fly, and those of their helpers.
struct FormationRows {
    std::vector<FormationCell> main;
    std::vector<FormationCell> helpers;

    /// By position code: k for the k-th main cell, -k for the k-th helper. Any other code gives an empty cell.
    const FormationCell& at(Int position) const;
};

/// The formation, as `PlaneController::formatPlanesOn` last derived it from the owned units.
struct FormationState {
    static constexpr Int MAX_PLACE = 6;
    static constexpr Int GRID_COLUMNS = 5;
    static constexpr Int GRID_ROWS = 3;
    static constexpr Int GRID_CELLS = GRID_COLUMNS * GRID_ROWS;

    // The formation scene
    struct Position {
        float x, y, z;
    };
    struct BackgroundModel {
        std::string_view name;
        Position position;
    };
    static constexpr std::array<Position, MAX_PLACE> _plane3DModels{
        {{799, 60, -346}, {-1, 60, -346}, {-801, 60, -346}, {799, 60, 600}, {-1, 60, 600}, {-801, 60, 600}}};
    static constexpr std::array<Position, MAX_PLACE> _planeBillBoards{
        {{799, 150, -346}, {-1, 150, -346}, {-801, 150, -346}, {799, 150, 600}, {-1, 150, 600}, {-801, 150, 600}}};
    static constexpr std::array<BackgroundModel, 3> _backgroundModels{
        {{"Plane_frame", {0, -5, 0}}, {"Plane_ruler1", {-1450, 0, -800}}, {"Plane_ruler2", {1450, 0, -800}}}};

    /// By `place`.
    FormationRows planesOn{std::vector<FormationCell>(GRID_CELLS), std::vector<FormationCell>(MAX_PLACE)};
    /// By `hangerPlace`.
    FormationRows planesOnHanger{std::vector<FormationCell>(MAX_PLACE), std::vector<FormationCell>(MAX_PLACE)};
    /// At index k - 1, the player level from which a k-th unit may fly.
    std::array<Int, MAX_PLACE> _plansOpen{};
};
extern FormationState FormationData;

} // namespace sortie
