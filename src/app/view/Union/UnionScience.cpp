/*
 * Builds the guild's science tree from the database rows and the guild's own records, and sums the
 * bonuses already earned. Refreshing the data collects the visible tiers and the totals; drawing
 * then fills one cell per tier and one node per science. A node's state comes from its record and
 * decides its colours, its countdown and what the upgrade popup is opened with. The science
 * notice, pushed by a finished countdown here or by that popup, runs the whole refresh again.
 */
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Union/UnionScienceViews.h"

#include <map>

namespace sortie {
namespace {

using namespace UnionScienceViews;

/// The attribute slots of the totals, and the labels that show them.
constexpr std::pair<Int, std::string_view> attrLabels[] = {
    {1, "lbl_hp_num"},       {2, "lbl_pattack_num"},    {3, "lbl_mattack_num"},   {4, "lbl_pdefense_num"},
    {5, "lbl_mdefense_num"}, {6, "lbl_crit_num"},       {7, "lbl_ductility_num"}, {9, "lbl_hit_num"},
    {10, "lbl_dodge_num"},   {14, "lbl_harmraise_num"}, {15, "lbl_harmdec_num"},
};

// Both the size from which a tier uses the larger panel and the most nodes drawn in a cell.
constexpr int fourNodes = 4;
constexpr int glowTag = 7001;
constexpr Color maxedTint{255, 196, 0}, levelTint{0, 135, 225}, dimTint{150, 150, 150}, plainTint{255, 255, 255};

Int researchLv() {
    return UnionData.UnionGetInfoTbl.researchLv;
}

/// The guild's science tree: each tier that the research level has reached, and the next one, locked.
class UnionScience final : public Screen {
    void controlRegister() override {
        onTap("btn_research", Sound::windowOpen, [] { btnUnionMaterials(); });
        onTap("btn_close", Sound::windowClose, [] { Dialogs::showDialog("Union"); });
    }

    void noticeRegister() override { refreshOn({Notice::UNION_SCIENCE_UPGRADE}); }

    void refreshData() override {
        _scienceList.clear();
        // The tier of the last row is the number of tiers.
        Int tiers = 0;
        // Each row overwrites the last value, so this relies on the table listing its highest tier
        // last. An empty table leaves 0 and the tree stays empty.
        for (const Row row : SQL::getGuildScience()) tiers = row["type"].toInt();
        for (Int tier = 1; tier <= tiers; ++tier) {
            Rows rows = SQL::getGuildScienceByType(tier);
            if (rows.empty()) continue;
            // The order by id decides which science lands in which numbered panel and which ones
            // are drawn as roots.
            std::ranges::stable_sort(rows, {}, [](const Row& row) { return row.id(); });
            const bool isReached = researchLv() >= rows.front()["researchLv"].toInt();
            _scienceList.push_back(std::move(rows));
            // The test follows the push, so the first tier out of reach is still shown. With tiers
            // needing levels 1, 3, 5 and 7 and a research level of 3, the list holds the first
            // three.
            if (!isReached) break;
        }
        calculateAttrs();
    }

    // Adds up the bonuses by attribute: two sciences giving 100 and 50 to the same one make 150.
    // Level 0 and ids without a row add nothing.
    void calculateAttrs() {
        _attrList.clear();
        for (const auto& [id, science] : UnionData.guildScience)
            if (science.lv != 0)
                if (const Row row = SQL::getGuildScience(science.id))
                    _attrList[row["attrType"].toInt()] += valueAt(row, science.lv);
    }

    void refreshUI() override {
        markTab({"btn_science", "btn_research"}, 0);
        fillList("lsv_science", _scienceList,
                 [this](Widget& cell, const Rows& tier) { reloadScienceCell(cell, tier); });
        refreshPnlAttr();
    }

    void refreshPnlAttr() {
        for (const auto& [slot, name] : attrLabels) {
            // An attribute that no science has raised has no entry in the map and is shown as a
            // white zero.
            const Int total = _attrList.contains(slot) ? _attrList.at(slot) : 0;
            label(name).setText(valueText(slot, total)).setColor(total == 0 ? Colors::var_white : Colors::var_green);
        }
        label("lbl_researchLv").setText(L(1019, {researchLv()}));
    }

    void reloadScienceCell(Widget& cell, const Rows& tier) {
        // Reading front() needs a tier with rows, which refreshData ensures by skipping empty
        // ones. The first row's level stands for the whole tier.
        const Int needed = tier.front()["researchLv"].toInt();
        cell.label("lbl_title")
            .setText(researchLv() < needed ? L(110307, {needed}) : tier.front()["researchName"].toText());
        const bool isFour = tier.size() >= fourNodes;
        Widget& panel = cell.widget(isFour ? "pnl_scienceCell1" : "pnl_scienceCell2");
        cell.widget("pnl_scienceCell1").setVisible(isFour);
        cell.widget("pnl_scienceCell2").setVisible(!isFour);
        // A tier of four has two roots, so nodes 1 and 2 get the root image and 3 and 4 the other;
        // a tier of three has one root.
        const std::size_t roots = isFour ? 2 : 1;
        for (std::size_t index = 0; index < tier.size() && index < fourNodes; ++index)
            drawNode(panel.widget(fmt::format("Panel_{}", index + 1)), tier[index], index < roots);
    }

    void drawNode(Widget& node, const Row& row, bool isRoot) {
        const GuildScience science = recordOf(row.id());
        const NodeState state = stateOf(science);
        const bool isOpen = state != closed;
        node.widget("Image_21").setVisible(isRoot && isOpen);
        node.widget("Image_66").setVisible(!isRoot && isOpen);
        Image& icon = node.image("img_science");
        icon.setPicture(Asset::getItemIcon(row["image"]));
        Widget& frame = node.widget("Image_36_0");
        Label& level = node.label("lbl_lv");
        Label& countdown = node.label("lbl_time");
        // The label may still run the countdown of an earlier draw, which would go on beside the
        // new one or overwrite a node that is no longer upgrading.
        countdown.stopAllActions();
        const bool isUpgrading = state == upgrading;
        node.widget("img_leverup").setVisible(isUpgrading);
        countdown.setVisible(isUpgrading);
        if (isOpen) {
            SpecialEffects::setImageLight(icon);
            // stateOf never answers atTop, so the top level has to be told from the record here.
            const bool isTop = science.lv >= TOP_LEVEL;
            const Color tint = isTop ? maxedTint : levelTint;
            frame.setColor(tint);
            level.setColor(tint).setText(isTop ? L(110071) : fmt::format("{}/{}", science.lv, TOP_LEVEL));
            icon.setColor(science.lv == 0 ? dimTint : plainTint);
            TaskCodeHelp::playLayoutAni(node, "Union_Science", {.loop = true}, glowTag);
            if (isUpgrading) runCountdown(countdown, science);
        } else {
            frame.setColor(levelTint);
            level.setColor(levelTint).setText(fmt::format("0/{}", TOP_LEVEL));
            SpecialEffects::setImageGrey(icon);
            icon.setColor(dimTint);
        }
        // The id and state are captured as drawn; a later change of state reaches the tap only
        // after a redraw.
        Global::addTouch(node.widget("btn_touch"), {.onTap = [id = row.id(), state] { btnUpgrade(id, state); },
                                                    .sound = std::string(Sound::baseButton)});
    }

    /// Counts down each second. Running out tells the tree once; an end already past shows zero and tells nothing.
    static void runCountdown(Label& countdown, const GuildScience& science) {
        const auto show = [&countdown, science] { countdown.setText(ExWord::timeConvert2(msLeft(science) / 1000.0)); };
        show();
        // Without this return, a record whose end has passed would push the notice, the notice
        // would redraw the tree, and the redraw would start the same round again.
        if (msLeft(science) == 0) return;
        countdown.run(forever(sequence(delay(1), call([&countdown, science, show] {
                                           show();
                                           if (msLeft(science) > 0) return;
                                           // Stopped before the notice, because the refresh it
                                           // causes may start a new countdown on this same label.
                                           countdown.stopAllActions();
                                           Global::UIPushNotice(Notice::UNION_SCIENCE_UPGRADE);
                                       }))));
    }

    static void btnUpgrade(Int scienceId, NodeState state) {
        // The level is looked up at the tap: an open science at level 10 is passed on as atTop, so
        // the popup offers no further upgrade.
        if (state != closed && recordOf(scienceId).lv >= TOP_LEVEL) state = atTop;
        Dialogs::showDialog("UnionScienceUpgrade", {.param = {{"scienceId", scienceId}, {"type", Int(state)}}});
    }

    static void btnUnionMaterials() {
        Requests::send("Union_ResearchGetInfo", Value::map(), [] { Dialogs::showDialog("UnionMaterials"); });
    }

    std::vector<Rows> _scienceList;
    std::map<Int, Int> _attrList;
};

const ScreenEntry<UnionScience> entry{"UnionScience",
                                      {.layout = "Union_Science",
                                       .banner = true,
                                       .bannerCoin = BannerCoin::UnionScience,
                                       .noBannerAni = true,
                                       .footer = false,
                                       .background = Background::common}};

} // namespace
} // namespace sortie
