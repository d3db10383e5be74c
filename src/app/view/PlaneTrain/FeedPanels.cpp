/*
 * Runs the growth tabs in which experience items raise a plane's or UAV's level, or a UAV's
 * research level. A shared base handles the hold: pressing an item resets the preview to the
 * stored record, a timed loop feeds items into it, and the release, or a limit met earlier, sends
 * the sum as one batch. Subclasses supply the level rules, the columns to compare and the message
 * names. Until the reply, the progress on show is a local estimate; the refresh that follows goes
 * back to the record. The constants at the end register the panels by unit type and tab.
 */
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/UavRules.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/common/Airport.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/PlaneEffects.h"

namespace sortie {
namespace {

using GrowthRules::FeedStep;

// The feed loop runs on the panel and the blink on the arrow; each is stopped through its tag.
constexpr int toolSlots = 3, feedTag = 1, blinkTag = 2;
constexpr double feedInterval = .1, pressSeconds = .1, guideDelay = .4;
constexpr float pressedScale = 1.1f;

// Null when there is no current airport, so callers test the result before they play an effect on
// it.
Plane3DNew* standingModel() {
    return Airport::current() ? Airport::current()->plane3D() : nullptr;
}

/// What tells one way of feeding from another.
struct FeedTerms {
    // Slot 1 shows the first entry. The last entry is the one whose drop guide opens when the
    // stock cannot reach the next level.
    std::array<Int, toolSlots> tools;
    Int topLevel;
    Int cappedText, shortText; ///< The toasts at the cap, and for too few items.
    // Views, not copies, so their text must outlive the panel; the subclasses pass string
    // literals.
    std::string_view batchMessage, topMessage, unitKey;
};

/// Holding an experience item feeds it ever faster into a preview, which is sent as one batch.
class FeedPanel : public GrowthPanel {
protected:
    using Progress = PlaneController::ExpPreview;

    FeedPanel(Int unitId, const FeedTerms& terms) : GrowthPanel("PlaneUpgrade_4", unitId), _terms(terms) {}

    // The level and experience in the unit's record, from which each preview starts.
    virtual Progress storedProgress() const = 0;
    // Has to carry surplus experience into further levels itself, since previewExp takes both
    // level and remainder from the result as they are.
    virtual Progress withExp(Progress from, Int added) const = 0;
    // On the same scale as the experience in Progress, because the bar divides one by the other
    // and isUpgrade subtracts them.
    virtual Int expToReach(Int level) const = 0;
    virtual GrowthColumn columnAt(Int level, bool isNext) const = 0;
    /// The level from which the button that goes to the top refuses.
    virtual Int buttonCap() const = 0;
    /// Tells the player when that button is still locked.
    virtual bool isButtonOpen() const = 0;

    /// The player's stock of one experience item.
    struct Tool {
        // The code names the kind of item; the id comes from its stack in the bag and goes out as
        // toolId.
        Int code = 0, id = 0, num = 0;
        Int cost = 0; ///< The experience of one, and its price in gold.
    };

    void controlRegister() override {
        onTap("btn_upgrade_top", [this] { btnUpgradeTop(); });
        for (int slot = 1; slot <= toolSlots; ++slot) {
            const Tool tool = toolAt(slot);
            ItemCell::in(slotPart("img_tool_icon", slot)).show({tool.code, TOOL_TYPE::COST}, {.tappable = false});
            label(fmt::format("lbl_tool_exp{}", slot)).setText(L(920102, {tool.cost}));
            // The callbacks copy the slot number, because the loop variable is gone by the time
            // they run.
            Global::addHoldAndClick(slotPart("img_tool_icon", slot), {.onHold = [=, this] { btnToolHoldBegin(slot); },
                                                                      .onHoldEnd = [=, this] { btnToolHoldEnd(slot); },
                                                                      .holdTenths = 0});
        }
    }

    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void onEnter() override {
        refresh();
        addStepUI("img_tool_icon_01", "img_tool_bg1");
        addStepUI("img_tool_icon_02", "img_tool_bg2");
    }

    // Drops the preview and starts again from the record. Items fed but not yet sent are forgotten
    // with it, so a batch has to be built before this runs.
    void refreshData() override {
        useToolNum = 0;
        curPlaneLv = storedProgress().level;
        curPlaneExp = storedProgress().exp;
        lackCode.reset();
        isPlaneUpgrade = false;
    }

    void refreshUI() override {
        refreshAttrible();
        refreshToolsState();
    }

    void refreshAttrible() {
        // At the top there is no next column, so columnAt is not asked for a level past the last.
        // Below it, 30 of 120 experience fills the bar to 25 percent.
        const bool atTop = curPlaneLv >= _terms.topLevel;
        showComparison(columnAt(curPlaneLv, false),
                       atTop ? std::nullopt : std::optional(columnAt(curPlaneLv + 1, true)));
        label("lbl_top_lv").setVisible(atTop);
        label("lbl_exp").setText(fmt::format("{}/{}", curPlaneExp, neededExp())).setVisible(!atTop);
        bar("exp_bar").setPercent(atTop ? 100 : 100. * double(curPlaneExp) / double(neededExp()));
    }

    void refreshToolsState() {
        for (int slot = 1; slot <= toolSlots; ++slot) {
            showCount(slot, toolAt(slot).num);
            slotPart("img_tool_bg", slot).setGrey(toolAt(slot).num == 0);
        }
    }

    /// Whether the items and the gold reach the next level. Unless silent, it tells the player what is missing.
    bool isUpgrade(bool silent) {
        // A silent check returns before the drop guide and the toast, so a refresh can ask without
        // disturbing the player.
        const auto refuse = [&](Int toast, std::optional<Int> lacking = {}) {
            if (silent) return false;
            if (lacking) openDropGuide(*lacking);
            Message::show(L(toast));
            return false;
        };
        if (curPlaneLv >= buttonCap()) return refuse(_terms.cappedText);
        std::vector<HangerController::ExpItem> stock;
        for (int slot = 1; slot <= toolSlots; ++slot) stock.push_back({toolAt(slot).cost, toolAt(slot).num});
        // With 120 needed and 50 gained, 70 are missing. One experience costs one gold, so the
        // same total is held first against the missing experience and then against the player's
        // gold.
        const Int missing = neededExp() - curPlaneExp;
        const Int total = HangerController::getTotalExpByExpItemList(stock, missing);
        if (total < missing) return refuse(_terms.shortText, toolAt(toolSlots).code);
        if (PlayerData.gold < total) return refuse(110406, ATTR_CODE::GOLD);
        return true;
    }

    // Starts a hold unless another is running or a batch still waits for its reply. The preview
    // restarts from the record first. A press that lacks stock or gold feeds nothing and notes the
    // lack, which the release turns into a drop guide. While a guide is running, a press feeds a
    // single item and starts no loop.
    void btnToolHoldBegin(int slot) {
        if (_heldSlot || _isSending) return;
        _heldSlot = slot;
        refreshData();
        slotPart("img_tool_bg", slot).run(scaleTo(pressSeconds, pressedScale));
        const Tool tool = toolAt(slot);
        if (tool.num == 0)
            lackCode = tool.code;
        else if (tool.cost > PlayerData.gold)
            lackCode = ATTR_CODE::GOLD;
        else if (GuideManager::isGuideStart())
            virtualUsingTool(slot, 1);
        else
            feedFrom(slot, 1);
    }

    // Feeds one step now and books the next for a tenth of a second later, with the step number
    // raised by one. The tag lets the release cancel the booked step, and a false result ends the
    // chain.
    void feedFrom(int slot, Int step) {
        if (virtualUsingTool(slot, GrowthRules::itemsOfFeedStep(step)))
            run(sequence(delay(feedInterval), call([=, this] { feedFrom(slot, step + 1); })), feedTag);
    }

    /// Feeds up to that many items into the preview, and says whether more may follow.
    bool virtualUsingTool(int slot, Int wanted) {
        // The lower of the two levels wins: with a player at 40 and a top level of 100, feeding
        // stops at 40.
        const Int cap = std::min(PlayerData.lv, _terms.topLevel);
        if (curPlaneLv >= cap) {
            Message::show(L(_terms.cappedText));
            return false;
        }
        const Tool tool = toolAt(slot);
        // Stock and gold are still the amounts from before the hold, as nothing has been sent, so
        // useToolNum has to tell the limiter what this hold has already used.
        GrowthRules::FeedLimits limits{tool.num, PlayerData.gold, tool.cost, useToolNum};
        // A limit on experience is set just for the level before the cap; further down, a surplus
        // can still carry over into the next level.
        if (curPlaneLv + 1 == cap) limits.expOfLastLevel = neededExp();
        const FeedStep step = GrowthRules::limitFeedStep(wanted, limits);
        if (step.end == FeedStep::End::gold) Message::show(L(110406));
        if (step.end == FeedStep::End::level) Message::show(L(26208));

        // The label shows the stock less everything fed in this hold: 20 in the bag with 6 fed
        // reads 14.
        useToolNum += step.items;
        showCount(slot, tool.num - useToolNum);
        previewExp(step.items * tool.cost);
        // A limit sends the batch at once, while the finger is still down. Since upgradePlane
        // clears useToolNum, the release that follows finds nothing left to send.
        if (step.end != FeedStep::End::none) upgradePlane(slot);
        return step.end == FeedStep::End::none;
    }

    void previewExp(Int added) {
        const Progress reached = withExp({curPlaneLv, curPlaneExp}, added);
        // Compared before curPlaneLv is overwritten. The flag then stays set for later steps of
        // the hold, so a level gained early still gets its show when the reply comes.
        if (reached.level > curPlaneLv) isPlaneUpgrade = true;
        curPlaneLv = reached.level;
        curPlaneExp = reached.exp;
        PlaneController::PlaneProgressAni(*this, PlaneController::ProgressKind::Upgrade, isPlaneUpgrade);
        if (Plane3DNew* model = standingModel()) model->startShicheAni();
        refreshAttrible();
        Music::playEffect("planeGrow");
    }

    // Answers just the slot that began the hold, so the release of a press that was refused has no
    // effect.
    void btnToolHoldEnd(int slot) {
        if (_heldSlot != slot) return;
        _heldSlot.reset();
        slotPart("img_tool_bg", slot).run(scaleTo(pressSeconds, 1));
        // The booked step has to go before the batch does, or the loop would feed on after the
        // release.
        stopAction(feedTag);
        // Reading lackCode also empties it, so one lack opens the drop guide once.
        if (const auto lacking = std::exchange(lackCode, std::nullopt)) openDropGuide(*lacking);
        if (useToolNum > 0) upgradePlane(slot);
    }

    void upgradePlane(int slot) {
        // Takes useToolNum into the message before it is cleared; in the other order the batch
        // would report no items.
        const Value batch{
            {std::string(_terms.unitKey), curPlaneId}, {"toolId", toolAt(slot).id}, {"toolNum", useToolNum}};
        useToolNum = 0;
        _isSending = true;
        // Runs at the end of the reply handler and is also handed to send as its last callback.
        // While _isSending stays set, btnToolHoldBegin refuses new presses.
        const auto settle = [this] {
            _isSending = false;
            refresh();
        };
        const auto onReply = [this, settle] {
            GuideManager::count();
            if (Screen* screen = Dialogs::find(Dialogs::getCurDialogName()))
                GuideManager::checkShowWithDelay(*screen, guideDelay);
            // Must come before settle, whose refresh resets isPlaneUpgrade.
            if (isPlaneUpgrade) playLevelUpShow();
            settle();
            Music::playEffect("planeDraw2");
        };
        send(_terms.batchMessage, batch, onReply, settle);
    }

    void btnUpgradeTop() {
        // A running hold blocks the button, because isUpgrade reads the preview's level and
        // experience. The tests stop at the first refusal, so the later ones add no second
        // message.
        if (_heldSlot || !isButtonOpen() || !isUpgrade(false)) return;
        send(_terms.topMessage, {{std::string(_terms.unitKey), curPlaneId}}, [this] {
            refresh();
            Music::playEffect("planeDraw2");
            PlaneController::PlaneProgressAni(*this, PlaneController::ProgressKind::Upgrade, true);
            playLevelUpShow();
        });
    }

    void playLevelUpShow() {
        if (Plane3DNew* model = standingModel())
            PlaneController::playPlaneUpgradeAnimation(*model, widget("pnl_show"), Airport::CAMERA_FLAG);
    }

    Tool toolAt(int slot) const {
        // Slots count from 1 and the array from 0, so slot 1 reads tools[0]. An item that is not
        // in the bag gets a default BagItem in place of its stack.
        const Int code = _terms.tools[slot - 1];
        const BagItem stack = BagController::getItemInfoByCodeType(code, TOOL_TYPE::COST).value_or(BagItem{});
        return {code, stack.id, stack.num, GrowthRules::expOfItem(code)};
    }

    // Clamped so that the rules are not asked for a level past the last: with a top level of 100,
    // a unit at 100 asks for level 100 again, not 101.
    Int neededExp() const { return expToReach(std::min(curPlaneLv + 1, _terms.topLevel)); }
    Widget& slotPart(std::string_view stem, int slot) { return widget(fmt::format("{}{}", stem, slot)); }
    void showCount(int slot, Int count) { label(fmt::format("lbl_tool_num{}", slot)).setText(count); }

private:
    const FeedTerms _terms;
    Int useToolNum = 0; ///< Fed in this hold, and not sent yet.
    Int curPlaneLv = 1, curPlaneExp = 0;
    std::optional<Int> lackCode; ///< What the hold lacked; its release shows where to get that.
    bool isPlaneUpgrade = false; ///< The preview has gained a level.
    std::optional<int> _heldSlot;
    bool _isSending = false;
};

/// Levels a plane or a UAV.
class PlaneUpgrade final : public FeedPanel {
public:
    explicit PlaneUpgrade(Int unitId)
        : FeedPanel(unitId, {.tools = GrowthRules::expItemsOf(PlaneData.find(unitId)),
                             .topLevel = PlaneState::PLANE_MAX_LEVEL,
                             .cappedText = 26208,
                             .shortText = 111312,
                             .batchMessage = "Plane_Upgrade",
                             .topMessage = "Plane_UpgradeTop",
                             .unitKey = "planeId"}) {}

private:
    void initText() override {
        label("lbl_name1").setText(L(110696));
        label("lbl_name2").setText(attackTypeName() + L(110405));
    }

    void refreshUI() override {
        FeedPanel::refreshUI();
        Widget& arrow = widget("img_arrow0");
        // The old blink is stopped and the opacity restored first; otherwise an arrow caught in
        // mid-blink would stay half faded once the upgrade is out of reach.
        arrow.stopAction(blinkTag);
        arrow.setOpacity(255);
        if (isUpgrade(true)) TaskCodeHelp::setBlink(arrow, 0, blinkTag, true);
    }

    /// The level follows the preview; the attributes are always those of the real level.
    GrowthColumn columnAt(Int level, bool isNext) const override {
        const Plane& plane = unit();
        const Int attack =
            PlaneController::getRealAttackByPlaneType(PlaneController::getUnitRow(plane.code)["type"].toInt(),
                                                      plane.physicalAttack, plane.magicAttack, plane.attack);
        GrowthRules::Attributes values{plane.hp, attack, plane.physicalDefense, plane.magicDefense};
        const GrowthRules::Attributes growth = GrowthRules::growthPerLevel(plane);
        // With a record at level 10 and a preview at 12, the next column reads level 13 but adds
        // one level of growth to level 10's values: 500 hit points growing by 20 show as 520.
        for (std::size_t index = 0; isNext && index < values.size(); ++index) values[index] += growth[index];
        return {level, values};
    }

    Progress withExp(Progress from, Int added) const override {
        const Int grade = PlaneController::getUnitRow(unit().code)["grade"].toInt();
        return PlaneController::addPlaneXp(PlayerData.lv, grade, from.level, from.exp, added, unit().isUAV());
    }

    Progress storedProgress() const override { return {unit().lv, unit().exp}; }
    Int expToReach(Int level) const override { return GrowthRules::expToReach(unit(), level); }
    // A plane at level 40 under a player at 40 is refused, even when the items and the gold would
    // do.
    Int buttonCap() const override { return PlayerData.lv; }
    bool isButtonOpen() const override { return Unlock::isAutoUpgrade(); }
};

/// Researches a UAV, which raises its three buffs and all its attributes.
class UAVResearch final : public FeedPanel {
public:
    explicit UAVResearch(Int uavId)
        : FeedPanel(uavId, {.tools = UavRules::RESEARCH_MODULES,
                            .topLevel = UavRules::MAX_RESEARCH_LEVEL,
                            .cappedText = 110071,
                            .shortText = 925002,
                            .batchMessage = "Plane_UAVResearch",
                            .topMessage = "Plane_UAVResearchTop",
                            .unitKey = "id"}) {}

private:
    void initText() override {
        button("btn_upgrade_top").setText(L(925001));
        label("lbl_name0").setText(L(920108));
        // The captions follow the order in which columnAt fills its lines: the three buffs, then
        // the percentage.
        int line = 1;
        for (const Int caption : {925004, 925005, 925006, 925003})
            label(fmt::format("lbl_name{}", line++)).setText(L(caption));
    }

    // The flag for the next column is ignored, since the texts are worked out from the level
    // itself. Unlike the attributes in PlaneUpgrade, they therefore move with the preview.
    GrowthColumn columnAt(Int level, bool) const override {
        std::vector<std::string> lines;
        for (const char* column : {"bigBuff", "midBuff", "smallBuff"})
            lines.push_back(PlaneController::getUAVBuffInfo(SQL::getUAV(unit().code)[column].toText(), level));
        // The table holds hundredths of a percent, and the whole-number division drops the
        // remainder: 1250 shows as 12%.
        lines.push_back(fmt::format("{}%", SQL::getUAVResearch(level)["valueRe"].toInt() / 100));
        return {level, lines};
    }

    Progress withExp(Progress from, Int added) const override {
        return PlaneController::addUAVResearchExp(from.level, from.exp, added);
    }

    Progress storedProgress() const override { return {unit().researchLv, unit().researchExp}; }
    Int expToReach(Int level) const override { return UavRules::researchExpToReach(level); }
    Int buttonCap() const override { return UavRules::MAX_RESEARCH_LEVEL; }
    bool isButtonOpen() const override { return Unlock::isAutoComminution(); }
};

// UAVs have an entry under each of the two tabs, and PlaneUpgrade serves two unit types, so it
// takes both type and tab to pick a panel.
const GrowthPanelEntry<UAVResearch> researchEntry{TOOL_TYPE::UAV, TYPE_JY};
const GrowthPanelEntry<PlaneUpgrade> planeEntry{TOOL_TYPE::PLANE, TYPE_SJ}, uavEntry{TOOL_TYPE::UAV, TYPE_SJ};

} // namespace
} // namespace sortie
