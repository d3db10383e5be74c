#pragma once

#include "app/db/Row.h"

#include <optional>
#include <string>
#include <vector>

namespace sortie {

/// The kinds of source that code tells apart. The table "dropguid" lists them all.
namespace SOURCE_CODE {
inline constexpr Int PTFB_G = 101; // a campaign wave
inline constexpr Int PTFB_J = 102; // a campaign section
inline constexpr Int PTFB_Z = 103; // a campaign map
inline constexpr Int JYFB_J = 105; // an elite stage
inline constexpr Int JYFB_Z = 106; // an elite map
inline constexpr Int JTFB_J = 107; // a stage of the guild campaign
inline constexpr Int JYFB_A = 110; // the elite campaign, anywhere
inline constexpr Int DBQB_Z = 203; // fragment raids
inline constexpr Int PTSD = 301;   // the normal store
inline constexpr Int JFSC = 310;   // the score shop
} // namespace SOURCE_CODE

/// One place where an item can be had, as the player stands with it.
struct DropSource {
    /// Where in the campaign it lies.
    struct Place {
        Int code = 0, map = 0, section = 0, wave = 0;
        Int starNum = 0;
        Int allNum = 1, leftNum = 0; ///< Attempts a day, and those left.

        bool hasAttempts() const { return leftNum > 0; }
    };

    Int type = 0; ///< The source code.
    std::string title, des;
    Value condition;
    bool state = false; ///< It is open to the player.
    std::optional<Place> chapter;
    /// The good to pick out in a shop or raid, when that is not the item itself.
    std::optional<Int> aimCode;
};

/// The rules of the where-to-get guide.
namespace DropSources {

/// Nothing for a code that the table does not know. The argument names a stage or a good.
std::optional<DropSource> resolve(Int source, const std::optional<std::string>& argument = {});
/// The sources of a text such as "101,100003|100007;301", the most useful first.
std::vector<DropSource> parse(std::string_view text);
/// The sources of an item, given its table row.
std::vector<DropSource> of(Row item);

/// A part for one of a plane's two part slots.
bool isFitting(Row item);
/// Whether the source's screen can pick out the item that the player seeks.
bool seeksItem(Int source);

} // namespace DropSources
} // namespace sortie
