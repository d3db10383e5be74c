/*
 * Picks colours for grades and ranks from small tables, and writes a colour as the markup that
 * texts carry; span builds on tag.
 */
#include "app/lib/Colors.h"

#include <fmt/core.h>

#include <array>

namespace sortie::Colors {

Color ofGrade(Int grade) {
    constexpr std::array grades{g_white, g_green, g_blue, g_purple, g_yellow, g_red};
    // The check precedes the shift to a zero-based index: grade 6 reads grades[5], red, while 0
    // and 7 give white.
    return grade >= 1 && grade <= std::ssize(grades) ? grades[grade - 1] : g_white;
}

Color ofRank(Int rank, bool isSelf) {
    constexpr std::array podium{rank_1, rank_2, rank_3};
    if (rank >= 1 && rank <= std::ssize(podium)) return podium[rank - 1];
    return isSelf ? rank_self : rank_others;
}

std::string tag(Color color) {
    return fmt::format("[color={},{},{},100]", color.r, color.g, color.b);
}

std::string span(Color color, std::string_view text) {
    return tag(color).append(text).append(exword::ed);
}

} // namespace sortie::Colors
