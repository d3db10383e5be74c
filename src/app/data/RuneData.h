#pragma once

#include "app/data/ErrorCodes.h"
#include "app/db/Row.h"

#include <map>
#include <vector>

namespace sortie {

/// The server's record of a rune, which it calls a book.
struct Rune {
    Int id = 0;
    Int code = 0;
    Int lv = 0;
    Int exp = 0;
    Int place = 0;    ///< Its slot 1 to 8 while fitted.
    Int planeId = 0;  ///< Its plane while fitted.
    Int position = 0; ///< Its cell 1 to 20 while it lies on the draw board.
    Int num = 0;      ///< The copies it stands for in a draw or item reply.

    static Rune from(const Value& record);
};

/// An owned rune together with its row of the rune table.
struct RuneEntry {
    Rune onlinedata;
    Row localdata;

    static RuneEntry from(const Value& record);
    Int grade() const { return localdata["grade"].toInt(); }
    /// The attribute it raises; a plane holds one rune of each.
    Int type() const { return localdata["type"].toInt(); }
};
using RuneEntries = std::vector<RuneEntry>;

/// Every owned rune: on planes, in the bag and on the draw board.
struct RuneState {
    static constexpr Int MAX_POS = 8;
    static constexpr Int TYPE_EAT = 12; ///< Runes that are only fed to others.
    static constexpr Int maxLv = 100;
    static constexpr std::string_view maxExp = "MAX";
    static constexpr Int LACK_GOLD = ErrorCode::RUNE_LACK_GOLD;

    RuneEntries model_data;
    /// Which grade buttons (1 to 6) of the rune picker are chosen.
    std::map<Int, bool> choose_state;
};
extern RuneState RuneData;

} // namespace sortie
