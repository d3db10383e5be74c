/*
 * Draws the research tab of a plane and sends its research requests, single or automatic. Each
 * redraw looks up the current and the next research row, and a missing next row turns the panel to
 * its top-level look. A tap goes through btnResearch, which checks the unlock and the cost before
 * it sends anything. The reply reaches showOutcome, which compares the plane as it was with the
 * plane as it now is, then redraws.
 */
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/common/PlaneEffects.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

/// The `num` of a request.
constexpr Int once = 1, automatically = 0;
// The order matters: showWeapons fills these from the first, one for each entry of the plane's
// skillList.
constexpr std::array weaponPanels{"pnl_normalWeapon", "pnl_skillWeapon", "pnl_jointWeapon"};

// Attribute values are stored in hundredths of a percent, so 1200 is shown as "+12%".
GrowthColumn columnOf(Row level) {
    std::vector<std::string> shares;
    for (const Int value : GrowthRules::attributesOf(level)) shares.push_back(fmt::format("+{}%", value / 100));
    return {level.id(), shares};
}

std::string weaponLevel(Int researchLv) {
    return std::to_string(researchLv) + L(1025);
}

/// Spends research items on a plane. The chance of the next research level grows with its progress.
class PlaneResearch final : public GrowthPanel {
public:
    explicit PlaneResearch(Int planeId) : GrowthPanel("PlaneResearch_2", planeId) {}

private:
    void controlRegister() override {
        onTap("btn_research", "planeGrow", [this] { btnResearch(once); });
        onTap("btn_auto", "planeGrow", [this] { btnResearch(automatically); });
    }

    // Items gained through the drop guide change what the player owns, so the costs and the
    // brightness of the buttons must be drawn again.
    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void onEnter() override {
        refresh();
        addStepUI("Btn_research", "btn_research");
    }

    // The attack goes by the name that the other growth tabs give it.
    void initText() override { label("lbl_name2").setText(attackTypeName() + L(110405)); }

    void refreshUI() override {
        // An empty row means that the plane is at its top level. The comparison then gets no
        // second column, and the limit label takes the place of the progress panel.
        const Row next = nextLevel();
        showComparison(columnOf(SQL::getPlaneResearch(unit().researchLv)),
                       next ? std::optional(columnOf(next)) : std::nullopt);
        showWeapons(bool(next));
        label("lbl_limit").setVisible(!next);
        widget("pnl_progress").setVisible(bool(next));
        if (next) showProgress(next);
    }

    // With two entries in skillList the first two panels show and the third is hidden. The level
    // texts are the same on each panel, because research raises all weapons together.
    void showWeapons(bool hasNext) {
        const std::size_t weapons = Strings::splitInts(SQL::getPlane(unit().code)["skillList"].toText()).size();
        for (std::size_t index = 0; index < weaponPanels.size(); ++index) {
            Widget& panel = widget(weaponPanels[index]);
            panel.setVisible(index < weapons);
            panel.label("lbl_weapon").setText(weaponLevel(unit().researchLv));
            panel.label("lbl_weaponNext").setText(weaponLevel(unit().researchLv + 1)).setVisible(hasNext);
            panel.widget("img_weaponArrow").setVisible(hasNext);
        }
    }

    void showProgress(Row next) {
        const Int exp = unit().researchExp, needed = next["needExp"].toInt(1);
        // The conversion to double comes before the division, so 30 of 120 gives 25 and not a
        // truncated 0.
        bar("exp_bar").setPercent(100. * double(exp) / double(needed));
        label("lbl_exp").setText(fmt::format("{}/{}", exp, needed));

        const auto [percent, band] = GrowthRules::getLvUpRate(next, exp);
        // A chance of 0 gets a wording of its own without a number, and the note on the chance is
        // hidden with it.
        label("lbl_rate").setText(percent == 0 ? L(7209) : L(7207, {percent})).setTextColor(Colors::ofGrade(band));
        widget("row_rateNote").setVisible(percent != 0);

        const Goods cost = GrowthRules::researchCost(next);
        showCosts({cost}, [this](const Goods& material) { openDropGuide(material.code); });
        // Only the look changes here. A tap on a dim button still reaches btnResearch, which opens
        // the drop guide for the lacking item.
        for (const char* name : {"btn_research", "btn_auto"}) button(name).setBright(ownedOf(cost) >= cost.num);
    }

    void btnResearch(Int count) {
        const Row next = nextLevel();
        if (!next) return;
        // The unlock is asked for only on the automatic button, and before the cost, so a locked
        // player isn't led to the drop guide.
        if (count == automatically && !Unlock::isAutoComminution()) return Music::playEffect(Sound::baseButton);
        if (const auto lacking = firstShortOf({GrowthRules::researchCost(next)})) {
            Music::playEffect(Sound::baseButton);
            return openDropGuide(lacking->code);
        }
        // The count is captured by value, since the reply arrives after this method has returned.
        sendStep("Plane_Research", {{"planeId", curPlaneId}, {"num", count}},
                 [=, this](const Plane& old, const Value& reply) { showOutcome(old, reply, count); });
    }

    void showOutcome(const Plane& old, const Value& reply, Int count) {
        GuideManager::count(true);
        // Here unit() already holds the state after the step, while old keeps the one before.
        // Progress back at 0 is the sign of a new level.
        const bool risen = unit().researchExp == 0;
        if (risen) {
            if (count == automatically) Message::show(L(100411, {reply["researchNum"], reply["consumeNum"]}));
            // From level 3 this compares the rows of levels 3 and 4.
            const Int from = old.researchLv, to = from + 1;
            showResult("research", old, columnOf(SQL::getPlaneResearch(from)), columnOf(SQL::getPlaneResearch(to)),
                       {L(110347) + weaponLevel(from) + " --》" + weaponLevel(to)});
        } else {
            Message::show(L(100412, {reply["consumeNum"], reply["consumeNum"]}));
            // Only the outcome without a result popup lets the held force change show from here.
            showHeldForceChange();
        }
        PlaneController::PlaneProgressAni(*this, PlaneController::ProgressKind::Research, risen);
        refresh();
    }

    // Looked up afresh on each call, so it follows the plane as soon as its level changes.
    Row nextLevel() const { return SQL::getPlaneResearch(unit().researchLv + 1); }
};

// PlaneTrain gets its panels from GrowthPanel::factoryFor by unit type and tab, which are the two
// keys given here.
const GrowthPanelEntry<PlaneResearch> entry{TOOL_TYPE::PLANE, TYPE_JY};

} // namespace
} // namespace sortie
