/*
 * Runs the hub of the military bases: one owner at a time is on show, the player or a friend, and
 * the map, the strip of friends and the tarmac follow that choice. Choosing an owner sets the
 * index and calls refreshMap, which asks the server for the bases and draws them once the reply is
 * in. The map then calls back into refreshStateUI when its cells have changed, so the rest of the
 * screen switches along with it. Popups reach the open hub through the functions at the end.
 */
#include "app/view/MilitaryBase/MilitaryBaseMain.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/MilitaryBase/MilitaryBaseMap.h"

#include <cmath>

namespace sortie {
namespace {

constexpr Int helpRow = 13;
constexpr Int searchTab = 2;
constexpr std::string_view screenName = "MilitaryBaseMain";

/// The military bases of the player or of a friend, the friends to visit, and the owner's tarmac.
class MilitaryBaseHub final : public Screen {
public:
    void onEnter() override { enterAgain({}); }

    /// `landed` runs once the own bases' state has come in.
    void enterAgain(std::function<void()> landed) {
        // The index goes back to the player before refreshMap runs, because refreshMap reads it to
        // decide whose bases to ask for.
        _curSelectIndex = 0;
        _owners = MilitaryBaseController::formatMilitaryBaseData();
        _playAni = false;
        refreshMap(false, std::move(landed));
    }

    void visitChooseCallback(Int index) {
        // Callers may hold an index from an older list, so one out of range is ignored and the
        // owner on show stays.
        if (index < 0 || index >= std::ssize(_owners)) return;
        _curSelectIndex = index;
        refreshMap(true);
    }

    void visitOwner(const std::string& uid) {
        const auto found = std::ranges::find(_owners, uid, &BaseOwner::uid);
        if (found != _owners.end()) visitChooseCallback(found - _owners.begin());
    }

    void checkUIHint() override {
        // The map is made on the first draw, and a hint check may come before that.
        if (_map) _map->checkUIHint();
    }

private:
    void initText() override {
        label("lbl_mine").setText(L(110639));
        label("lbl_friendlist").setText(L(110602));
        button("btn_GetReward").label("lbl_btnname").setText(L(110498));
        button("btn_patrol").label("lbl_btnname").setText(L(111467));
        widget("pnl_tips").addChild(Global::createLayout("MilitaryBaseMainTips")).setName("BaseTips");
    }

    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(60021), helpRow);
        onTap("btn_mine", [this] { btnMine(); });
        onTap("btn_visit",
              [this] { open("MilitaryBaseFriend", {.param = ownersValue(), .extparam = _curSelectIndex}); });
        // Opened without a parameter, which makes the popup gather the rewards of all the bases
        // rather than of one.
        onTap("btn_GetReward", [this] { open("MilitaryBaseAward"); });
        onTap("btn_patrol", [this] {
            if (Unlock::isMilitaryBasePatrol()) open("MilitaryBaseAKeyCruise", {.param = ownersValue()});
        });
        onTap("pnl_tarmac", Sound::windowOpen, [this] { tapTarmac(); });
    }

    void noticeRegister() override {
        // These notices change what the same bases show, so the map is redrawn in place; the next
        // two bring it in with the fly-over.
        for (const std::string_view notice :
             {UIEvent::EVENT_MILITARY_BASE_ITEM_DATA_CHANGE, Notice::MILITARY_GET_AWARD_SUCCESS,
              UIEvent::GET_MILITARY_BASE_REWARDS_FINISH})
            on(notice, [this] { refreshMap(false); });
        for (const std::string_view notice : {Notice::MILITARY_BASE_PATROL, Notice::CHAPTER_INSTANCE_WIN})
            on(notice, [this] { refreshMap(true); });
        for (const std::string_view notice : {Notice::FRIENDS_AGREE_SUCCESS, Notice::FRIENDS_AGREE_ALL_SUCCESS})
            on(notice, [this] {
                // The owner is remembered by uid, since an index may point to someone else once
                // the new list is in.
                send("MilitaryBase_FriendInfo", Value::map(), [this, shown = owner().uid] { takeOwners(shown); });
            });
        on(Notice::MILITARYBASE_TARMAC_CHANGE, [this](const Value& payload) {
            // Stored in the owner's entry before the redraw, because both refreshTarmac and the
            // strip read it from there.
            owner().militaryBaseTarmac = Tarmac::from(payload["militaryBaseTarmac"]);
            refreshTarmac();
            TaskCodeHelp::reloadList(get<RecyclingView>("lsv_friend"));
        });
    }

    // The tarmac clock reads the owner list each second, so it must not run on after the screen is
    // left.
    void onExit() override { stopEverySecond(); }

    // Needs a list that is not empty and an index within it. Entry 0 is the player, the friends
    // follow.
    BaseOwner& owner() { return _owners[_curSelectIndex]; }

    /// A new friend may stand anywhere in the list: the owner on show keeps the choice, and the strip its highlight.
    void takeOwners(const std::string& shown) {
        _owners = MilitaryBaseController::formatMilitaryBaseData();
        const auto found = std::ranges::find(_owners, shown, &BaseOwner::uid);
        // If the owner on show is no longer in the list, the old index is kept but held within it:
        // index 5 in a list now 5 long becomes 4.
        _curSelectIndex =
            found != _owners.end() ? found - _owners.begin() : std::min<Int>(_curSelectIndex, std::ssize(_owners) - 1);
        TaskCodeHelp::reloadList(get<RecyclingView>("lsv_friend"));
    }
    bool isSelf() const { return _curSelectIndex == 0; }

    // The list that the popups receive keeps this order, the player at 0, so an index into it
    // means the same as _curSelectIndex until the friends are fetched again.
    Value ownersValue() const {
        Value owners = Value::list();
        for (const BaseOwner& entry : _owners) owners.push(entry.toValue().set("isAttacked", entry.isAttacked));
        return owners;
    }

    // ---- The map

    // A redraw, such as the day's refresh or a check after a lost assist makes, shows the day's diamonds and assists.
    void refreshUI() override {
        showDiamonds();
        if (_map) refreshMapUI();
    }

    void showDiamonds() {
        label("lbl_reward")
            .setText(L(111071) + " " +
                     (MilitaryBaseData.gotDiamond ? std::to_string(*MilitaryBaseData.gotDiamond) : "--") + "/" +
                     std::to_string(MilitaryBaseState::MAX_DIAMOND));
    }

    // The first call draws the map at once from the data at hand, so the screen is not blank while
    // the request is under way; the reply then draws it again. `landed` runs after that second
    // draw, and not at all if the fetch is refused.
    void refreshMap(bool playAni, std::function<void()> landed = {}) {
        const Value content = isSelf() ? Value::map() : Value{{"fid", owner().uid}};
        showDiamonds();
        if (!_map) {
            refreshMapUI();
            _map->scrollToFoot();
        }
        send(
            "MilitaryBase_Welcome", content,
            [this, shown = _curSelectIndex, playAni, landed = std::move(landed)] {
                // The attack mark goes to the owner who was asked about, even if another has been
                // chosen since. The list may also have become shorter in the meantime, hence the
                // check.
                if (shown < std::ssize(_owners))
                    _owners[shown].isAttacked = MilitaryBaseController::isBaseAttacked(MilitaryBaseData.militaryBases);
                // Set just before the draw, since formatMilitaryBaseMapData passes it on to the
                // map.
                _playAni = playAni;
                refreshMapUI();
                if (landed) landed();
            },
            [this](const Value& refusal) {
                if (refusal) showDrawnOwner();
            });
    }

    /// A refused fetch leaves the map on the owner it was drawn for, and the hub goes back to them: the tarmac, the
    /// strip and the next fetch follow what the player sees.
    void showDrawnOwner() {
        const auto drawn = std::ranges::find(_owners, _drawnUid, &BaseOwner::uid);
        if (drawn != _owners.end()) _curSelectIndex = drawn - _owners.begin();
    }

    /// What the map draws: the owner on show and the six bases, as the last reply left them.
    BaseMapData formatMilitaryBaseMapData() {
        BaseMapData data{.isSelf = isSelf(), .uid = owner().uid, .playAni = _playAni};
        // Codes start at 1 and the array at 0, so base 1 goes to bases[0].
        for (Int code = 1; code <= MilitaryBaseState::MAX_BASE; ++code)
            data.bases[code - 1] = MilitaryBaseController::getBaseEntry(code);
        // The map calls this after drawing its cells. During a fly-over that is the moment when
        // the mask covers the map, so the strip and the tarmac change owner no sooner than the
        // bases do.
        data.callbackWhenChanging = [this] { refreshStateUI(); };
        return data;
    }

    void refreshMapUI() {
        if (!_map) _map.emplace(*this);
        // Recorded with each draw; showDrawnOwner returns to this owner when a later fetch is
        // refused.
        _drawnUid = owner().uid;
        _map->refreshUI(formatMilitaryBaseMapData());
        widget("img_assist").setVisible(!isSelf());
        button("btn_patrol").setVisible(isSelf());
        if (!isSelf()) {
            // A friend without an entry has had no assists, so the count is 0. Looking it up this
            // way adds no entry to the map.
            const auto given = MilitaryBaseData.militaryBaseAssistTimes.find(owner().uid);
            const Int times = given == MilitaryBaseData.militaryBaseAssistTimes.end() ? 0 : given->second;
            label("lbl_assist").setText(L(111115, {times}) + "/" + std::to_string(MilitaryBaseState::MAX_ASSIST_TIMES));
        }
    }

    void refreshStateUI() {
        button("btn_GetReward").setVisible(isSelf() && MilitaryBaseController::isRewardsExist());
        button("btn_mine").setEnabled(!isSelf());
        label("lbl_friend")
            .setText(L(110365, {owner().uid == PlayerData.uid ? L(6311) : PlayerText::name(owner().name)}));
        ScrollView& map = get<ScrollView>("lsv_military");
        map.scrollToStart();
        // While the guide runs the map cannot be scrolled by hand, so a base that the guide points
        // at stays in place.
        map.setEnabled(!GuideManager::isGuideStart());
        const Int friends = std::ssize(_owners) - 1;
        // One cell a friend and one more for adding friends. With the player and 3 friends,
        // `friends` is 3 and the strip has 4 cells: indexes 1 to 3 are friends, and 4 is the add
        // cell. The player gets no cell, so the cell index is also the index in _owners.
        get<RecyclingView>("lsv_friend").setItems(static_cast<int>(friends + 1), [this, friends](Widget& cell, int i) {
            drawFriendCell(cell, i + 1, friends);
        });
        refreshTarmac();
    }

    void drawFriendCell(Widget& cell, Int index, Int friends) {
        const bool isAdd = index > friends;
        cell.image("img_add").setVisible(isAdd);
        for (const auto* mark :
             {"img_head", "img_is", "img_xuncha", "img_tarmac", "img_plane", "img_choose", "lbl_name"})
            cell.widget(mark).setVisible(false);
        if (isAdd) {
            onTap(cell, Sound::none, [this] { open("Friends", {.param = searchTab}); });
            // Must return here: the add cell's index is one past the end of _owners.
            return;
        }
        const BaseOwner& entry = _owners[index];
        const Tarmac& tarmac = entry.militaryBaseTarmac;
        // True when the plane standing on this friend's tarmac is the player's own.
        const bool holdsMine = tarmac.fid == PlayerData.uid && tarmac.planeCode != 0;
        const Int parked = std::ssize(MilitaryBaseData.militaryBaseTarmacPlanes);
        Value head = entry.toValue();
        head.set("uid", {});
        cell.widget("img_head").setVisible(true);
        TaskCodeHelp::createRankPlayerCell(cell.widget("img_head"), head, 4);
        cell.image("img_is").setVisible(entry.isAttacked);
        cell.image("img_xuncha").setVisible(entry.canAssist);
        // Marks a tarmac that the player could use now: it is free, and the player has fewer
        // planes parked than the limit.
        cell.image("img_tarmac").setVisible(!tarmac.isCruising && parked < MilitaryBaseState::TARMAC_MAX_NUM);
        cell.image("img_plane").setVisible(holdsMine);
        if (holdsMine)
            cell.image("img_plane")
                .setPicture(fmt::format("planeIcon/{}.png", SQL::getPlane(tarmac.planeCode)["picture"].toText()));
        // cruiseEndTime and the server time are compared directly, both in milliseconds; the mark
        // appears as soon as the end is reached.
        cell.image("img_reward").setVisible(holdsMine && tarmac.cruiseEndTime <= PlayerData.KAV_SERVER_TIME);
        cell.image("img_choose").setVisible(index == _curSelectIndex);
        cell.label("lbl_name").setText(PlayerText::name(entry.name));
        cell.label("lbl_name").setVisible(true);
        // The strip's cells are the list's own touches, which make no sound.
        onTap(cell, Sound::none, [this, index] { visitChooseCallback(index); });
    }

    void btnMine() {
        if (isSelf()) return;
        _curSelectIndex = 0;
        refreshMap(true);
    }

    // ---- The tarmac

    void refreshTarmac() {
        const Tarmac& tarmac = owner().militaryBaseTarmac;
        Widget& panel = widget("pnl_tarmac");
        panel.image("img_plane").setVisible(tarmac.planeCode != 0);
        if (tarmac.planeCode != 0)
            panel.image("img_plane").setPicture(fmt::format("planeIcon/{}.png", tarmac.planeCode));
        panel.widget("btn_add").setVisible(!tarmac.isCruising);
        panel.label("lbl_name").setText(PlayerText::name(tarmac.name));
        panel.label("lbl_name").setVisible(!tarmac.name.empty());
        // The clock is started before the first tick, since that tick stops it again when no time
        // is left. The direct call also fills in the time at once rather than a second later.
        everySecond([this] { tickTarmac(); });
        tickTarmac();
    }

    void tickTarmac() {
        const Tarmac& tarmac = owner().militaryBaseTarmac;
        Widget& panel = widget("pnl_tarmac");
        const double left =
            std::max(0.0, std::ceil(static_cast<double>(tarmac.cruiseEndTime - PlayerData.KAV_SERVER_TIME) / 1000));
        panel.label("lbl_time").setText(ExWord::timeConvert2(left, true));
        panel.label("lbl_time").setVisible(tarmac.isCruising && left > 0);
        // Both the owner of the parked plane and the owner of the tarmac see the reward mark; here
        // the latter is the player looking at their own.
        const bool mayCollect = tarmac.fid == PlayerData.uid || isSelf();
        panel.widget("lbl_reward").setVisible(mayCollect && tarmac.isCruising && left <= 0);
        // Nothing changes after the end, so the clock stops until refreshTarmac starts it again.
        if (left <= 0) stopEverySecond();
    }

    // On their own tarmac the player can open the popup just when a plane is there. On a friend's
    // it opens if the tarmac is free or holds the player's plane; a plane of someone else gives a
    // message.
    void tapTarmac() {
        const BaseOwner& shown = owner();
        const Tarmac& tarmac = shown.militaryBaseTarmac;
        const Value record = tarmac.toValue();
        if (shown.uid == PlayerData.uid) {
            if (!tarmac.isCruising) return void(Message::show(L(111118)));
            return void(open("MilitaryBaseTarmac", {.param = record, .extparam = shown.uid}));
        }
        // Asked for free tarmacs alone, so a player at the limit can still open the one where
        // their own plane stands.
        if (!tarmac.isCruising &&
            std::ssize(MilitaryBaseData.militaryBaseTarmacPlanes) >= MilitaryBaseState::TARMAC_MAX_NUM)
            return void(Message::show(L(111120, {MilitaryBaseState::TARMAC_MAX_NUM})));
        if (tarmac.fid == PlayerData.uid || !tarmac.isCruising)
            return void(open("MilitaryBaseTarmac", {.param = record, .extparam = shown.uid}));
        Message::show(L(111119));
    }

    // Entry 0 is the player. The list is replaced as a whole, so a reference from owner() must not
    // be kept past enterAgain or takeOwners.
    std::vector<BaseOwner> _owners;
    Int _curSelectIndex = 0;
    bool _playAni = false;
    // Empty until the first draw, then kept for as long as the hub lives.
    std::optional<MilitaryBaseMap> _map;
    std::string _drawnUid; ///< The owner whose bases the map shows.
};

const ScreenEntry<MilitaryBaseHub> entry{std::string(screenName),
                                         {.layout = "MilitaryBaseMain", .footer = false, .chatButton = false}};

} // namespace

namespace MilitaryBaseMain {

void visitChooseCallback(Int ownerIndex) {
    // The hub is looked up by name on each call, and a closed hub is not found, so nothing is kept
    // that could outlive it.
    if (auto* hub = Dialogs::find<MilitaryBaseHub>(screenName)) hub->visitChooseCallback(ownerIndex);
}

void visitOwner(const std::string& uid) {
    if (auto* hub = Dialogs::find<MilitaryBaseHub>(screenName)) hub->visitOwner(uid);
}

void onEnter(std::function<void()> landed) {
    // When the hub is closed, `landed` is dropped without being run.
    if (auto* hub = Dialogs::find<MilitaryBaseHub>(screenName)) hub->enterAgain(std::move(landed));
}

} // namespace MilitaryBaseMain
} // namespace sortie
