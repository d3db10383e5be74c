/*
 * Runs the hub where found enemies are listed and one of them is picked for a fight. refreshData
 * settles which entry is chosen and copies it into _selected; refreshUI draws the strip and that
 * entry, or the best plane of the formation when the list is empty. A timer then runs tick for the
 * countdown and the honour windows. After a battle the list is fetched again, and the choice is
 * kept or moved to the first entry. Indices held here count from 1, while the list and its
 * callbacks count from 0.
 */
#include "app/controller/BagController.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/RobController.h"
#include "app/data/Codes.h"
#include "app/data/FormationData.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/Store/ShopsLead.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/WinController.h"

#include <algorithm>
#include <cmath>

namespace sortie {
namespace {

constexpr Int helpRow = 4;
constexpr Int friendsSearchPage = 2;
constexpr float rewardIconGap = 8;

/// Entries of the list always have a team.
const BesiegeTeam::Summary& teamOf(const BesiegeEntry& entry) {
    return BesiegeController::getEnemyData(entry.group, entry.level)->teamInfo;
}

/// Whether an honour window is on: green while it is.
Color windowColor(bool isActive) {
    return isActive ? Colors::lightgreen : Colors::name;
}

std::string windowText(BesiegeState::Hours hours, Int what) {
    // The hours fill the first text and the name of the benefit follows it.
    return L(110257, {hours.from, hours.until}) + L(what);
}

/// The enemies that the player or their friends have found, the chosen one in flight, and the honour of today. Its
/// openers have fetched the list.
class Besiege final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(110255), helpRow);
        onTap("btn_formation", [this] { open("FormationMain"); });
        onTap("btn_exchange", [] { ShopsLead::btnBossShop(); });
        onTap("btn_rank", [this] { send("Besiege_GetRankList", Value::map(), [this] { open("BesiegeRank"); }); });
        onTap("btn_reward", [this] { open("BesiegeReward"); });
        onTap("btn_friend", [this] { open("Friends", {.param = friendsSearchPage}); });
        onTap("Button_fight", Sound::baseButton, [this] { btnFight(); });
        onTap("btn_chapter", [] { Footer::btnChapter(); });
        onTap("btn_L", Sound::baseButton, [this] { scrollBy(-1); });
        onTap("btn_R", Sound::baseButton, [this] { scrollBy(1); });
        list().onScroll([this] { refreshArrows(); });
        // Row 0 of the list is entry 1 here.
        list().onCellTouched([this](Widget&, int row) { selectCell(row + 1); });
    }

    void noticeRegister() override {
        on(Notice::BESIEGE_BATTLE_END_EVENT, [this] { afterFight(); });
        on(Notice::BESIEGE_REWARD_REFRESH, [this] { showRewardHint(); });
    }

    void onEnter() override {
        BesiegeController::takeTrigger();
        _curIndex = 1;
        // The window state has to be read before the texts are set, because showWindows colours
        // them by it.
        takeData();
        showFixedTexts();
        refresh();
    }

    void addGuide() override { addStepUI("Btn_fight", "Button_fight"); }

    void onExit() override {
        // Passes on the window state as last seen by takeData or tick.
        BesiegeController::leaveHub(_window.any());
        Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, false);
        Global::UIPushNotice(Notice::BESIEGE_CLOSE_DIALOG);
    }

    void takeData() { _window = BesiegeController::getSpecialTimeState(); }

    void showFixedTexts() {
        showWindows();
        const BesiegeController::RankRewardInfo bands = BesiegeController::getRankRewardInfo(BesiegeData.myRank);
        // The index of the player's band counts from 1, with 0 for none: index 3 reads bands[2].
        // Without a band the picture is hidden and a text takes the place of the amount.
        const bool hasBand = bands.myIndex > 0;
        image("Image_9_0_0").setVisible(hasBand);
        if (!hasBand) return void(label("lbl_reward_0").setText(L(10008)));
        const std::vector<Goods>& reward = bands.bands[bands.myIndex - 1].reward;
        if (reward.empty()) return;
        image("Image_9_0_0").setPicture(Asset::getItem84Icon(reward.front().code));
        label("lbl_reward_0").setText(reward.front().num);
    }

    void showWindows() {
        label("tx_half")
            .setText(windowText(BesiegeState::HALF_COST_TIME, 110258))
            .setColor(windowColor(_window.isHalfCost));
        label("txt_double")
            .setText(windowText(BesiegeState::DOUBLE_HONOR_TIME, 110259))
            .setColor(windowColor(_window.isDoubleHonor));
    }

    void refreshData() override {
        const auto& entries = BesiegeData.besiegeList;
        // Cleared first, so that an empty list leaves nothing chosen; refreshUI and tick both test
        // for that.
        _selected.reset();
        if (entries.empty()) return;
        // The list may have grown shorter since the choice: index 7 in a list of 4 falls back to
        // 1.
        if (_curIndex > Int(entries.size())) _curIndex = 1;
        // Called before the copy is taken, so that _selected holds the entry as it stands after
        // the call.
        BesiegeController::touchEntry(_curIndex);
        _selected = entries[_curIndex - 1];
    }

    void refreshUI() override {
        const Int rank = BesiegeData.myRank;
        label("lbl_count").setText(L(110215, {BesiegeData.honor, rank == 0 ? L(10008) : L(110216, {rank})}));
        fillList("ListView_1", BesiegeData.besiegeList,
                 [this](Widget& cell, const BesiegeEntry& entry, int index) { showCell(cell, entry, index + 1); });
        widget("btn_chapter").setVisible(!_selected);
        showWindows();
        showRewardHint();
        for (const char* name :
             {"Image_63", "bar_hp", "Button_fight", "lbl_discover", "txt_discover", "lbl_blood", "txt_escape"})
            widget(name).setVisible(bool(_selected));
        // Put off until after this call, since the arrows depend on the scroll offset and range of
        // the list that has just been refilled.
        after(0, [this] { refreshArrows(); });
        // Everything below reads _selected, so the empty case has to leave here.
        if (!_selected) return showBestPlane();

        const BesiegeTeam::Summary& team = teamOf(*_selected);
        WinController::addPlaneModelToPanel(widget("pnl_model"), team.puppet, {.centred = true});
        bar("bar_hp").setPercent(shareOf(_selected->restHp, team.hp));
        label("lbl_blood").setText(std::to_string(_selected->restHp) + "/" + std::to_string(team.hp));
        label("lbl_discover").setText(PlayerText::name(_selected->fromName));
        // Run once directly, or the countdown and the button would keep their old state until the
        // first second had passed.
        tick();
        everySecond([this] { tick(); });
    }

    // A percentage for the health bars: 250 of 1000 gives 25. The result is held between 0 and
    // 100, and a whole of zero gives 0 instead of a division by zero.
    static double shareOf(Int part, Int whole) { return whole > 0 ? std::clamp(part * 100.0 / whole, 0.0, 100.0) : 0; }

    // The index counts from 1, as _curIndex does; the caller has already added the one.
    void showCell(Widget& cell, const BesiegeEntry& entry, int index) {
        const BesiegeTeam::Summary& team = teamOf(entry);
        cell.image("img_bg_empty").setPicture(Asset::getPlaneBkgIconByGrade(team.grade));
        TaskCodeHelp::addRedBgAni(cell.widget("img_bg_empty"), team.grade, 0.92f);
        cell.image("img_item").setPicture(BagController::getGoodsIconPathByType(team.puppet, "plane"));
        cell.label("lbl_name").setText(team.name).setColor(RaiderController::getColorByEquipGrade(team.grade));
        PlaneController::showType(cell.label("lbl_planeform"), SQL::getPlane(team.code)["type"].toInt());
        cell.label("lbl_lv").setText(L(26018) + std::to_string(entry.level));
        cell.bar("bar_hp_0").setPercent(shareOf(entry.restHp, team.hp));
        cell.widget("btn_tips").setVisible(index == _curIndex);
        // The player's own enemy keeps its dot until somebody has hit it.
        const bool isFresh = index == 1 && entry.isOwn() && entry.restHp == team.hp;
        RedPoint::hint(cell.widget("img_bg_empty"), !entry.isTouched || isFresh);
    }

    void showRewardHint() { RedPoint::hint(button("btn_reward"), RobController::checkBesiegeRewardHint()); }

    /// Only the best plane of the first formation flies while no enemy is at large.
    void showBestPlane() {
        // An empty place in the formation is skipped. The comparison is strict, so the first of
        // equals wins: grades 3, 5 and 5 choose the second plane. With no plane above grade 0 the
        // puppet stays 0.
        Int best = 0, puppet = 0;
        for (const FormationCell& cell : FormationData.planesOn.main) {
            const Row& row = cell.localData;
            if (cell && row["grade"].toInt() > best) {
                best = row["grade"].toInt();
                puppet = row["puppet"].toInt();
            }
        }
        WinController::addPlaneModelToPanel(widget("pnl_model"), puppet, {.centred = true});
    }

    void selectCell(Int index) {
        Music::playEffect(Sound::baseButton);
        // Tapping the chosen enemy again gives the sound but no redraw.
        if (index == _curIndex) return;
        _curIndex = index;
        refresh();
    }

    /// The escape countdown, and whether an honour window has begun or ended.
    void tick() {
        if (_selected) {
            // Zero seconds mean that the enemy has escaped: the text turns red and the fight
            // button goes dead, while the entry stays chosen.
            const Int seconds = BesiegeController::getRestSeconds(*_selected);
            const bool isAtLarge = seconds != 0;
            label("txt_escape")
                .setText(isAtLarge ? L(110214, {ExWord::timeConvert2(seconds)}) : L(110210))
                .setColor(isAtLarge ? Colors::name : Colors::red);
            button("Button_fight").setEnabled(isAtLarge);
        }
        const BesiegeController::SpecialTime now = BesiegeController::getSpecialTimeState();
        // The state is compared on each run, and the labels are redrawn only when one of the two
        // windows has begun or ended.
        if (now.isHalfCost != _window.isHalfCost || now.isDoubleHonor != _window.isDoubleHonor) {
            _window = now;
            showWindows();
        }
    }

    void btnFight() {
        // Needs a chosen entry, which holds because refreshUI hides the button without one. The
        // enemy is named to the server by its finder's uid, and the challenge opens only from the
        // reply.
        send("Besiege_PreFight", {{"id", _selected->fromUid}}, [this] {
            GuideManager::count();
            open("BesiegeChallenge");
        });
    }

    /// The enemy fought stays chosen while the same finder's enemy stands at its place.
    void afterFight() {
        send("Besiege_GetList", Value::map(), [this] {
            // Remembered before refreshData overwrites _selected with whatever now stands at the
            // same index. If B was chosen in A, B, C and has left the list, place 2 holds C; the
            // uids differ, so the choice goes to entry 1 and refreshData runs again.
            const std::string fromUid = _selected ? _selected->fromUid : std::string();
            takeData();
            showFixedTexts();
            refreshData();
            if (_selected && _selected->fromUid != fromUid) {
                _curIndex = 1;
                refreshData();
            }
            refreshUI();
        });
    }

    void scrollBy(int cells) {
        const int count = static_cast<int>(BesiegeData.besiegeList.size());
        const auto shown = TaskCodeHelp::getShownCellsIndexRange(list(), count);
        // Aims one cell beyond those wholly in view. With 2.4 to 5.7 shown, left gives 3 - 1 = 2
        // and right gives 5 + 1 = 6. The upper bound is at least 1, because clamp needs ordered
        // bounds even when the list is empty.
        const int target =
            std::clamp(static_cast<int>(cells < 0 ? std::ceil(shown.first) : std::floor(shown.last)) + cells, 1,
                       std::max(count, 1));
        TaskCodeHelp::setOffset(list(), target, count);
    }

    /// An arrow shows while there is more of the strip on its side, and carries a dot for the enemies not yet seen
    /// there.
    void refreshArrows() {
        // The first two are fractions of a cell and shift what counts as seen: a range starting at
        // 1.95 gives a first seen cell of 3, one ending at 5.8 a last seen cell of 6. The third is
        // in scroll units and hides an arrow within 1 of its end.
        constexpr float leftSlack = 0.12f, rightSlack = 0.22f, endSlack = 1;
        const auto& entries = BesiegeData.besiegeList;
        const int count = static_cast<int>(entries.size());
        const auto shown = TaskCodeHelp::getShownCellsIndexRange(list(), count);
        const int firstSeen = static_cast<int>(std::ceil(shown.first + leftSlack));
        const int lastSeen = static_cast<int>(std::floor(shown.last + rightSlack));
        // Whether an untouched entry lies between two indices, both included. The bounds are cut
        // to the list, and a range that ends before it starts, as when cell 1 is the first seen,
        // gives false.
        const auto anyUnseen = [&entries](int from, int to) {
            for (int index = std::max(from, 1); index <= std::min<int>(to, entries.size()); ++index)
                if (!entries[index - 1].isTouched) return true;
            return false;
        };
        const float scrolled = list().scrolled().x;
        const bool isEmpty = entries.empty();
        RedPoint::hint(widget("btn_L").setVisible(!isEmpty && scrolled > endSlack), anyUnseen(1, firstSeen - 1));
        RedPoint::hint(widget("btn_R").setVisible(!isEmpty && scrolled < list().scrollRange().x - endSlack),
                       anyUnseen(lastSeen + 1, count));
    }

    RecyclingView& list() { return get<RecyclingView>("ListView_1"); }

    // The place of the chosen enemy in the list, from 1; refreshData brings it back into range.
    Int _curIndex = 1;
    // A copy, not a reference, so it outlives a new list and lets afterFight compare the old
    // finder with the new one. Empty when the list is.
    std::optional<BesiegeEntry> _selected;
    // The window state last shown, against which tick looks for a change.
    BesiegeController::SpecialTime _window;
};

const ScreenEntry<Besiege> entry{"Besiege", {.layout = "besiege", .banner = true, .footer = false}};

} // namespace
} // namespace sortie
