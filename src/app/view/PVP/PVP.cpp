#include "app/controller/RobController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/PVP/ArenaRows.h"
#include "app/view/Store/ShopsLead.h"

#include <algorithm>
#include <string>

namespace sortie {
namespace {

constexpr Int helpRow = 9;
// A selection within the first rows is in view as the list opens; one further down brings two rows below it.
constexpr int rowsBeforeScrolling = 4, rowsShownBelowSelection = 2;

void btnWorship() {
    if (!Unlock::isWorship(true)) return;
    GuideManager::count();
    Requests::send("Worship_GetRank", Value::map(), [] { Dialogs::showDialog("Worship"); });
}

/// The arena's ladder: the commanders round the player's rank.
class PVP final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(8006), helpRow);
        onTap("btn_rank", [this] { send("Arena_GetRankList", {{"page", 1}}, [this] { open("pvp_rank"); }); });
        onTap("btn_record", [this] {
            send("War_GetBattleReport", {{"type", BATTLE_REPORT_TYEP::ARENA}}, [this] { open("pvp_record"); });
        });
        onTap("btn_exchange", [] {
            GuideManager::count();
            ShopsLead::btnArenaShop({});
        });
        onTap("btn_formation", [this] { open("FormationMain"); });
        onTap("btn_worship", [] { btnWorship(); });
        ladder().onCellTouched([this](Widget&, int row) {
            Music::playEffect("baseButton");
            _selectedRow = row;
            refreshUI();
        });
    }

    void noticeRegister() override {
        refreshOn({Notice::ARENA_GETINFO_SUCCESS, Notice::PLANE_PLACE_SUCCESS});
        for (const std::string_view notice : {Notice::BUY_SPY_SUCCESS, Notice::SWEEP_SUCCESSFUN})
            on(notice, [this] { refreshUI(); });
        // A lesson may end, or begin, with the ladder open: the list is held still only while one is on it.
        onChange([this] { return std::to_string(isHeldByLesson()); }, [this] { holdForLesson(); });
    }

    void refreshData() override {
        // A refresh beneath, as after the check of a fight whose reply was lost, may bring a rank that the ladder held
        // does not show: the ladder is fetched again round it.
        if (ArenaData.getInfoData && ArenaData.currentPos != ArenaData.getInfoData->currentPos)
            send("Arena_GetInfo", Value::map(), [this] { refresh(); });
        _fighters = ArenaData.getInfoData ? ArenaData.getInfoData->fighterList : std::vector<ArenaFighter>();
        const auto own = std::ranges::find_if(_fighters, [](const auto& fighter) { return fighter.player.isSelf(); });
        _ownRow = own == _fighters.end() ? 0 : static_cast<int>(own - _fighters.begin());
        _selectedRow = std::max(_ownRow - 1, 0);
        _isSelectionSought = true;
    }

    void refreshUI() override {
        fillList("list", _fighters,
                 [this](Widget& cell, const ArenaFighter& fighter, int row) { showRow(cell, fighter, row); });
        if (std::exchange(_isSelectionSought, false) && _selectedRow >= rowsBeforeScrolling) {
            // From the top, the least scroll that shows the row puts it at the bottom edge.
            ladder().scrollToStart();
            ladder().scrollToCell(std::min<int>(_selectedRow + rowsShownBelowSelection, std::ssize(_fighters) - 1));
        }
    }

    void showRow(Widget& cell, const ArenaFighter& fighter, int row) {
        const bool isSelf = fighter.player.isSelf();
        showArenaFighter(cell, fighter);
        cell.label("lbl_value").setText(isSelf ? PlayerData.force : fighter.player.force);
        cell.widget("img_select").setVisible(row == _selectedRow);
        cell.button("btn_fight").setVisible(!isSelf);
        onTap(cell.button("btn_fight"), Sound::windowOpen, [this, fighter, row] {
            GuideManager::count();
            open("PvpFight",
                 {.param = fighter.player.toValue().merge({{"tid", fighter.tid}, {"planes", fighter.planes}}),
                  .extparam = row > _ownRow});
        });
    }

    void checkUIHint() override {
        RedPoint::hint(button("btn_worship"), RobController::checkArenaWorshipHint());
        RedPoint::hint(button("btn_exchange"), RobController::checkArenaShopHint());
    }

    void addGuide() override {
        // The champion has nobody above, and is pointed at the runner-up.
        if (Widget* cell = ladder().cellAt(_ownRow > 0 ? _ownRow - 1 : 1))
            addStepUI("Btn_fight", cell->button("btn_fight"));
        addStepUI("guide_btn_close", "btn_close");
        addStepUI("Btn_shop", "btn_exchange");
        addStepUI("worship", "btn_worship");
        holdForLesson();
    }

    bool isHeldByLesson() const { return GuideManager::getDialogName() == name(); }
    void holdForLesson() { ladder().setTouchEnabled(!isHeldByLesson()); }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    RecyclingView& ladder() { return get<RecyclingView>("list"); }

    std::vector<ArenaFighter> _fighters;
    int _ownRow = 0;
    int _selectedRow = 0;
    bool _isSelectionSought = false;
};

const ScreenEntry<PVP> entry{
    "PVP", {.layout = "PVP", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};
const GoToEntry toWorship{"PVP:btnWorship", [](const Value&) { btnWorship(); }};

} // namespace
} // namespace sortie
