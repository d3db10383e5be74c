// The colours of texts, by the names that the game gives them.
#include "app/lib/Colors.h"
#include "app/manager/util/PrintOut.h"
#include "engine/core/Strings.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "tools/drive/Command.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

#include <fmt/core.h>

namespace sortie::drive {
namespace {

struct NamedColour {
    std::string_view name;
    Color color;
};

// clang-format off
#define NAMED(colour) NamedColour{#colour, Colors::colour}
constexpr NamedColour named[] = {
    NAMED(name), NAMED(title), NAMED(number), NAMED(white), NAMED(orange), NAMED(yellow), NAMED(red), NAMED(purple),
    NAMED(blue), NAMED(green), NAMED(info), NAMED(grey), NAMED(black), NAMED(brown), NAMED(blackgreen),
    NAMED(orangeyellow), NAMED(lightgreen), NAMED(lightyellow), NAMED(outline_red), NAMED(outline_black),
    NAMED(outline_blue), NAMED(outline_white), NAMED(outline_recharge), NAMED(outline_yellow), NAMED(outline_purple),
    NAMED(outline_green), NAMED(vip_orange), NAMED(help_orange), NAMED(text_normal), NAMED(text_placeholder),
    NAMED(text_guide), NAMED(btn_highlight), NAMED(btn_normal), NAMED(c_white), NAMED(c_green), NAMED(c_red),
    NAMED(c_blue), NAMED(c_yellow), NAMED(b_green), NAMED(b_red), NAMED(b_blue), NAMED(b_white), NAMED(b_black),
    NAMED(mz_red), NAMED(mz_green), NAMED(red_resource), NAMED(cl_red), NAMED(cl_purple), NAMED(cl_blue),
    NAMED(cl_green), NAMED(cl_orange), NAMED(mi_green), NAMED(report_red), NAMED(report_red2), NAMED(report_green),
    NAMED(report_lightred), NAMED(report_blue), NAMED(report_blue2), NAMED(dodge_blue), NAMED(dodge_blue2),
    NAMED(mc_purple), NAMED(mc_red), NAMED(sev_blue), NAMED(sev_grey), NAMED(skill_green), NAMED(skill_yellow),
    NAMED(bsc_green), NAMED(plane_purple), NAMED(grid_blue), NAMED(mask_sblue), NAMED(mask_qblue), NAMED(mask_white),
    NAMED(mask_black), NAMED(fullLV_blue), NAMED(nameBoard_main), NAMED(nameBoard_wing), NAMED(section_normal),
    NAMED(section_elite), NAMED(none), NAMED(pure_red), NAMED(pure_green), NAMED(GM), NAMED(Beige), NAMED(normal),
    NAMED(special), NAMED(sub), NAMED(label), NAMED(var_white), NAMED(var_green), NAMED(var_red), NAMED(var_gold),
    NAMED(outline), NAMED(outline_cell), NAMED(g_white), NAMED(g_green), NAMED(g_blue), NAMED(g_purple),
    NAMED(g_yellow), NAMED(g_red), NAMED(g_orange), NAMED(rank_1), NAMED(rank_2), NAMED(rank_3), NAMED(rank_self),
    NAMED(rank_others), NAMED(p_main), NAMED(p_wing), NAMED(tactic_cell_bar)
};
#undef NAMED
// clang-format on

bool sameHue(Color one, Color other) {
    return one.r == other.r && one.g == other.g && one.b == other.b;
}

/// A name of `Colors`, or "theme.NAME" for a colour of the theme.
Color colourNamed(const std::string& name) {
    for (const auto& [known, color] : named)
        if (known == name) return color;
    if (name.starts_with("theme."))
        if (const auto color = Theme::findColor(name.substr(6))) return *color;
    throw Mistake(fmt::format("there is no colour named \"{}\"", name));
}

/// "230,25,25 (var_red g_red ...)": the names help, as several stand for one colour.
std::string describe(Color color) {
    std::string names;
    for (const auto& [name, known] : named)
        if (sameHue(known, color)) names += names.empty() ? std::string(name) : " " + std::string(name);
    return fmt::format("{},{},{}", color.r, color.g, color.b) + (names.empty() ? "" : " (" + names + ")");
}

struct ShownText {
    std::string text;
    Color color;
};

/// Each text drawn in the node or in what it shows, with the colour it is drawn in: its own, tinted as the node is.
/// A text in runs, as a rich text holds, is each run that is not blank.
void collectTexts(const Node& node, std::vector<ShownText>& texts) {
    const Color tint = node.displayedColor();
    const auto add = [&](const std::string& text, Color color) {
        if (text.find_first_not_of(" \n") != std::string::npos) texts.push_back({text, color * tint});
    };
    if (const auto* markup = dynamic_cast<const PrintOut*>(&node))
        for (const auto& [text, color] : markup->colouredPieces()) add(text, color);
    else if (const auto* rich = dynamic_cast<const RichText*>(&node); rich && !rich->runs().empty())
        for (const TextRun& run : rich->runs()) add(run.text, run.style.color);
    else if (const auto* label = dynamic_cast<const Label*>(&node))
        add(label->shownText(), label->textColor());
    else if (const auto* button = dynamic_cast<const Button*>(&node))
        add(button->text(), button->textColor());
    for (const Node* child : node.children())
        if (child->visible()) collectTexts(*child, texts);
}

/// Holds when every text that a visible node of the target shows is in the colour; with a text, every piece that
/// holds it.
std::string checkColour(Journey&, const Words& words) {
    const Color wanted = colourNamed(words.text(1));
    const std::string part = words.size() > 2 ? words.rest(2) : "";
    std::string problem;
    for (Node* node : findVisible(words[0])) {
        std::vector<ShownText> texts;
        collectTexts(*node, texts);
        std::erase_if(texts, [&](const ShownText& shown) { return !Strings::contains(shown.text, part); });
        if (!texts.empty() &&
            std::ranges::all_of(texts, [&](const ShownText& shown) { return sameHue(shown.color, wanted); }))
            return "";
        std::string found;
        for (const auto& [text, color] : texts)
            found += fmt::format("{}\"{}\" in {}", found.empty() ? "" : ", ", text, describe(color));
        problem = pathOf(*node) + (texts.empty() ? " shows no such text" : " reads " + found);
    }
    return problem.empty() ? explainAbsence(words[0]) : problem;
}

const Expectation colour{"colour", "TARGET NAME [TEXT]",
                         "every text that it shows, or every piece that holds the text, is drawn in the colour that "
                         "the game calls so, as `rank_1`",
                         checkColour};

} // namespace
} // namespace sortie::drive
