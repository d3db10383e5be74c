/*
 * Lists what a pool can yield, in one of two scroll lists: tactics have their own, while planes
 * and UAV fragments share the other. On entry the full yield is loaded once and kept. The nation
 * tabs of the junior and senior pools then filter copies of it, so switching tabs loads nothing
 * again. Touching a plane or fragment opens its details, and touching a tactic shows a tip or
 * starts its demo battle.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/DrawTerms.h"
#include "app/data/PlaneLotteryData.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

using Pools = PlaneLotteryState;

// The order has to follow the nation numbers from CHINA_CAMP up, since both the tap handlers and
// the lit tab count along it.
const std::initializer_list<std::string_view> nationTabs{"btn_china", "btn_america", "btn_soviet_russia",
                                                         "btn_western_europe"};

/// The texts of a pool's preview.
struct PoolTexts {
    Int title, helpTitle, help;
};
constexpr PoolTexts poolTexts[] = {
    {1223, 17032, 20036}, {1224, 17033, 20037}, {1222, 17034, 20038}, {1225, 17035, 20039}};
// Its title stays 0 because onEnter() takes the title from the pool's own row; only the help
// differs with the red planes.
constexpr PoolTexts redPlaneTexts{0, 17036, 20040};

/// Lists what the pool `type` can yield; with `redAct`, the red planes too.
class PlaneLotteryReview final : public Screen {
    Int pool() const { return std::clamp(_param["type"].toInt(), Pools::JUNIOR_POOL, Pools::UAV_POOL); }

    void controlRegister() override {
        Int nation = Pools::CHINA_CAMP;
        // Each handler keeps the number as it was before the increment: the first tab gets
        // CHINA_CAMP, the second CHINA_CAMP + 1.
        for (const std::string_view tab : nationTabs)
            onTap(tab, Sound::tabSwitch, [this, nation = nation++] { showNation(nation); });
        const PoolTexts& texts = _param.has("redAct") ? redPlaneTexts : poolTexts[pool() - 1];
        bindHelp("Button_help", Sound::baseButton, L(texts.helpTitle), L(texts.help));
    }

    void onEnter() override {
        _totalReviewData = DrawTerms::yieldOf(pool(), _param.has("redAct"));
        label("BitmapFontLabel_6").setText(L(poolTexts[pool() - 1].title));
        // Relies on the junior and senior pools having the lowest numbers; those are the ones
        // whose rows are shown by nation.
        widget("pnl_nations").setVisible(pool() <= Pools::SENIOR_POOL);
        widget("scv_list_china_preview").setVisible(pool() != Pools::TACTIC_POOL);
        widget("scv_list_tactic").setVisible(pool() == Pools::TACTIC_POOL);
        if (pool() == Pools::TACTIC_POOL)
            showTactics();
        else if (pool() == Pools::UAV_POOL)
            showCards(_totalReviewData, PlaneCell::TYPE_9, "uavFragmentCode");
        else
            showNation(Pools::CHINA_CAMP);
    }

    void showNation(Int nation) {
        markLitTab(nationTabs, int(nation - Pools::CHINA_CAMP));
        // Filters a copy, because the next tab needs the full yield again.
        Rows planes = _totalReviewData;
        std::erase_if(planes, [&](const Row& plane) { return plane["nation"].toInt() != nation; });
        showCards(planes, PlaneCell::TYPE_1, "code");
    }

    /// `idField` is the name under which the details screen takes a row's id.
    void showCards(const Rows& rows, PlaneCell::Type type, const std::string& idField) {
        auto& list = fillList("scv_list_china_preview", rows,
                              [type](Widget& cell, const Row& row) { PlaneCell::in(cell, type).refreshCell(row); });
        // The tabs share this list, so without this a new nation could open at the old one's
        // scroll position.
        list.scrollToStart();
        // The rows are captured by value: those from showNation() are a local that is gone by the
        // time a cell is touched.
        list.onCellTouched([this, rows, idField](Widget&, int index) {
            open("PlaneDetail", {.param = {{idField, rows[index].id()}}, .extparam = "chouka"});
            Music::playEffect(Sound::baseButton);
        });
    }

    void showTactics() {
        auto& list = fillList("scv_list_tactic", _totalReviewData, [this](Widget& cell, const Row& tactic) {
            showGradeName(cell.label("lbl_title"), tactic);
            cell.label("lbl_des").setText(tactic["des"].toText());
            cell.image("img_icon").setPicture(Asset::getAbilityIcon(tactic["picture"]));
            onTap(cell.button("btn_go"), Sound::windowOpen,
                  [tactic] { BattleManager.enterTacticShow(tactic["iconType"].toInt()); });
        });
        list.onCellTouched([this](Widget&, int index) {
            // Tactics are listed unfiltered, so the cell's index is also the index into the full
            // yield.
            showItemTip({_totalReviewData[index].id(), TOOL_TYPE::TACTIC});
        });
    }

    Rows _totalReviewData;
};

const ScreenEntry<PlaneLotteryReview> entry{
    "PlaneLotteryReview",
    {.layout = "LotteryReview", .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
