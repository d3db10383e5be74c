/*
 * Fixes the palette as compile-time RGB constants and offers it in two forms: as Color values, and
 * as ready-made markup tags in exword. ofGrade and ofRank choose among the constants, while tag
 * and span turn a Color into markup at run time. Components run from 0 to 255, and the fourth
 * number of a tag is a fixed 100. Several names share one value, but each is written out by
 * itself, so a new shade must be carried by hand to its namesakes, the exword tags included.
 */
#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Color.h"

#include <string>
#include <string_view>

/// The named colours that code gives to texts, outlines and tints, so that one meaning always has one colour.
namespace sortie::Colors {

inline constexpr Color name{220, 240, 245};
inline constexpr Color title{161, 162, 143};
inline constexpr Color number{130, 170, 200};
// A light grey. Full white is 255 in all three components, as in c_white and g_white.
inline constexpr Color white{170, 170, 170};
inline constexpr Color orange{255, 145, 0};
inline constexpr Color yellow{200, 155, 50};
inline constexpr Color red{205, 50, 50};
inline constexpr Color purple{160, 50, 215};
inline constexpr Color blue{50, 155, 205};
inline constexpr Color green{50, 155, 100};
inline constexpr Color info{100, 120, 130};
// Equal to text_placeholder, though neither refers to the other.
inline constexpr Color grey{153, 153, 153};
inline constexpr Color black{0, 0, 0};
inline constexpr Color brown{185, 155, 110};
inline constexpr Color blackgreen{107, 120, 64};
inline constexpr Color orangeyellow{204, 153, 51};
inline constexpr Color lightgreen{0, 204, 51};
inline constexpr Color lightyellow{255, 153, 0};
// Shares 255,0,0 with c_red, report_red, section_elite and pure_red; changing one leaves the
// others as they are.
inline constexpr Color outline_red{255, 0, 0};
inline constexpr Color outline_black{0, 0, 0};
inline constexpr Color outline_blue{73, 90, 128};
inline constexpr Color outline_white{47, 77, 113};
inline constexpr Color outline_recharge{149, 42, 9};
inline constexpr Color outline_yellow{184, 115, 51};
inline constexpr Color outline_purple{160, 50, 215};
inline constexpr Color outline_green{50, 155, 100};
inline constexpr Color vip_orange{188, 155, 110};
inline constexpr Color help_orange{185, 157, 110};
// Equal to normal below and to the numbers in the exword tag of that name.
inline constexpr Color text_normal{192, 198, 151};
inline constexpr Color text_placeholder{153, 153, 153};
inline constexpr Color text_guide{215, 243, 132};
// Equal to special and section_normal, and to the exword tag for special.
inline constexpr Color btn_highlight{190, 243, 29};
inline constexpr Color btn_normal{255, 255, 255};
// The c_ colours use only 0 and 255 as components. The b_ colours after them are darker: 150 for
// the hues, 200 for white and 50 for black.
inline constexpr Color c_white{255, 255, 255};
inline constexpr Color c_green{0, 255, 0};
inline constexpr Color c_red{255, 0, 0};
inline constexpr Color c_blue{0, 0, 255};
inline constexpr Color c_yellow{255, 255, 0};
inline constexpr Color b_green{0, 150, 0};
inline constexpr Color b_red{150, 0, 0};
inline constexpr Color b_blue{0, 0, 150};
inline constexpr Color b_white{200, 200, 200};
inline constexpr Color b_black{50, 50, 50};
inline constexpr Color mz_red{102, 0, 0};
inline constexpr Color mz_green{0, 102, 0};
inline constexpr Color red_resource{180, 180, 190};
inline constexpr Color cl_red{255, 50, 50};
inline constexpr Color cl_purple{150, 0, 255};
inline constexpr Color cl_blue{50, 150, 200};
inline constexpr Color cl_green{50, 200, 50};
inline constexpr Color cl_orange{255, 150, 50};
inline constexpr Color mi_green{70, 175, 120};
inline constexpr Color report_red{255, 0, 0};
inline constexpr Color report_red2{150, 50, 50};
inline constexpr Color report_green{0, 255, 0};
inline constexpr Color report_lightred{128, 0, 0};
inline constexpr Color report_blue{50, 102, 204};
inline constexpr Color report_blue2{50, 100, 150};
inline constexpr Color dodge_blue{0, 153, 255};
inline constexpr Color dodge_blue2{0, 255, 255};
inline constexpr Color mc_purple{90, 24, 130};
inline constexpr Color mc_red{109, 39, 39};
inline constexpr Color sev_blue{120, 180, 220};
inline constexpr Color sev_grey{80, 80, 80};
inline constexpr Color skill_green{102, 255, 133};
inline constexpr Color skill_yellow{255, 204, 0};
inline constexpr Color bsc_green{102, 255, 153};
inline constexpr Color plane_purple{176, 83, 236};
inline constexpr Color grid_blue{0, 150, 255};
inline constexpr Color mask_sblue{0, 100, 200};
// Three quarters of mask_sblue: 100 becomes 75 and 200 becomes 150.
inline constexpr Color mask_qblue{0, 75, 150};
inline constexpr Color mask_white{255, 255, 255};
inline constexpr Color mask_black{0, 0, 0};
inline constexpr Color fullLV_blue{200, 155, 50};
// This and nameBoard_wing have the same values as p_main and p_wing.
inline constexpr Color nameBoard_main{249, 230, 160};
inline constexpr Color nameBoard_wing{231, 243, 250};
inline constexpr Color section_normal{190, 243, 29};
inline constexpr Color section_elite{255, 0, 0};
// An ordinary white: its value cannot be told from g_white or mask_white, so it cannot serve as a
// mark for a missing colour.
inline constexpr Color none{255, 255, 255};
inline constexpr Color pure_red{255, 0, 0};
inline constexpr Color pure_green{0, 255, 0};
inline constexpr Color GM{230, 25, 25};
inline constexpr Color Beige{189, 199, 153};
inline constexpr Color normal{192, 198, 151};
inline constexpr Color special{190, 243, 29};
inline constexpr Color sub{122, 124, 98};
inline constexpr Color label{43, 46, 36};
// The green, red and gold of this group also exist as exword tags with the same numbers; this
// white has no tag there.
inline constexpr Color var_white{255, 255, 255};
inline constexpr Color var_green{51, 204, 102};
inline constexpr Color var_red{230, 25, 25};
inline constexpr Color var_gold{228, 178, 25};
inline constexpr Color outline{0, 0, 0};
inline constexpr Color outline_cell{50, 51, 40};
// The grade colours from white to red, without g_orange, make up the table in ofGrade. Their order
// as grades is set there, not by the order of these lines.
inline constexpr Color g_white{255, 255, 255};
inline constexpr Color g_green{51, 204, 102};
inline constexpr Color g_blue{0, 153, 255};
inline constexpr Color g_purple{204, 51, 255};
inline constexpr Color g_yellow{228, 178, 25};
inline constexpr Color g_red{230, 25, 25};
// Not a grade colour: ofGrade goes from yellow at 5 to red at 6. rank_2 has the same value.
inline constexpr Color g_orange{255, 102, 0};
// The first three ranks repeat the values of g_red, g_orange and g_purple.
inline constexpr Color rank_1{230, 25, 25};
inline constexpr Color rank_2{255, 102, 0};
inline constexpr Color rank_3{204, 51, 255};
// Used only outside the first three ranks: a player's own row at rank 2 gets rank_2, at rank 4
// this colour.
inline constexpr Color rank_self{51, 204, 102};
inline constexpr Color rank_others{0, 153, 255};
inline constexpr Color p_main{249, 230, 160};
inline constexpr Color p_wing{231, 243, 250};
inline constexpr Color tactic_cell_bar{102, 102, 102};

/// The colour of a grade from 1 to 6; white for any other.
Color ofGrade(Int grade);
/// The colour of a leaderboard row.
Color ofRank(Int rank, bool isSelf = false);

/// The opening markup tag of a colour.
std::string tag(Color color);
/// The text in a colour span.
std::string span(Color color, std::string_view text);

/// Ready-made markup tags: a coloured value is an opening tag, the value and `ed`.
namespace exword {
// Closes a span whichever tag opened it; span appends it after the text.
inline constexpr char ed[] = "[/color]";
// The same text that tag gives for the colour normal, but fixed at compile time, so no string is
// built.
inline constexpr char normal[] = "[color=192,198,151,100]";
inline constexpr char special[] = "[color=190,243,29,100]";
// Inside exword this name hides the Color of the same name, so the qualifier decides whether a
// caller gets markup or a colour.
inline constexpr char g_white[] = "[color=255,255,255,100]";
inline constexpr char g_green[] = "[color=51,204,102,100]";
inline constexpr char g_blue[] = "[color=0,153,255,100]";
inline constexpr char g_purple[] = "[color=204,51,255,100]";
inline constexpr char g_yellow[] = "[color=228,178,25,100]";
inline constexpr char g_red[] = "[color=230,25,25,100]";
// The same text as g_yellow, kept under its own name for values.
inline constexpr char var_gold[] = "[color=228,178,25,100]";
inline constexpr char var_green[] = "[color=51,204,102,100]";
inline constexpr char var_red[] = "[color=230,25,25,100]";
} // namespace exword

} // namespace sortie::Colors
