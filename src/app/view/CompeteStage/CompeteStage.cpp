/*
 * Shows the evening tournament on one screen whose panel follows the phase that the server's clock
 * gives: group places to fight for, finalists to bet on, or the knockout bracket. initData sorts
 * the finalists' records into one map per round and picks out the report of each pairing;
 * refreshUI then stores the phase and draws from those maps, so initData has to run first. A
 * change of phase fetches the tournament anew and runs both again. Challenges pass through
 * btnFight, whether tapped in the list or in the lineup popup, and end in a notice that redraws
 * the groups.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/CompeteStageController.h"
#include "app/data/PlayerData.h"
#include "app/lib/Colors.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/CompeteStage/CompeteStageViews.h"
#include "engine/core/Codec.h"

#include <algorithm>
#include <map>

namespace sortie {
namespace {

using CompeteStageController::Phase;

constexpr Int helpRow = 17;
// Sizes the betting list. The bracket rests on the same eight places through its own literals and
// widget names, so a change here alone would leave the two apart.
constexpr Int finalistPlaces = 8;

/// A finalist as the bracket shows them, with the fights that they fought there.
struct Finalist {
    PlayerBrief player;
    // Lower is better. The bracket's tests read 8 as a loss in the first round, 4 as a loss in the
    // semifinal, 2 as a loss in the final and 1 as the champion.
    Int rank = 0;
    std::vector<TournamentFinalist::Log> logs;
};

/// Whom `first` met in the knockout, by the last of its fights against `second`.
Value reportBetween(const Finalist* first, const Finalist* second) {
    // A pairing with an empty side has no report; the empty value makes replay show a message
    // instead of starting a battle.
    if (!first || !second) return {};
    // Runs from the back, so of several logged fights between the two the one stored last is
    // taken. The logs searched are those of `first`; `second` serves for its uid.
    for (auto log = first->logs.rbegin(); log != first->logs.rend(); ++log)
        if (log->uid == second->player.uid) return log->process;
    return {};
}

/// The evening tournament: the groups in the fight hour and before, the finalists to bet on, then the knockout.
class CompeteStage final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(16012), helpRow);
        // The window opens from the reply, not from the tap, because it draws what
        // CompeteStageData holds when it opens and sends no request for it.
        onTap("btn_history", Sound::windowOpen,
              [this] { send("CompeteStage_History", {}, [this] { open("CompeteStageHistory"); }); });
        onTap("btn_rank", Sound::windowOpen,
              [this] { send("CompeteStage_Rank", {}, [this] { open("CompeteStageRank"); }); });
        onTap("btn_reward", Sound::windowOpen, [this] { open("CompeteStageReward"); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain", {.extparam = true}); });
        onTap("btn_guess", Sound::windowOpen, [this] { btnGuess(); });
        // The replay buttons look their report up when tapped, so they follow the latest initData
        // without being bound again. A key not yet filled yields an empty value, which replay
        // answers with a message.
        onTap("btn_replay1_1", Sound::none, [this] { replay(_report1[1]); });
        for (int k = 1; k <= 2; ++k)
            onTap(fmt::format("btn_replay2_{}", k), Sound::none, [this, k] { replay(_report2[k]); });
        for (int k = 1; k <= 4; ++k)
            onTap(fmt::format("btn_replay4_{}", k), Sound::none, [this, k] { replay(_report4[k]); });
    }

    void noticeRegister() override {
        on(Notice::COMPETESTAGE_FIGHT_SUCCESS, [this] { refreshGroups(); });
        on(Notice::COMPETESTAGE_HAS_CHANGED, [this] { refreshGroups(); });
        // A payload with `curInfo` carries the place as it now stands, so its present holder's
        // lineup opens at once and the player can challenge from there.
        on(Notice::COMPETESTAGE_HAS_OCCUPIED, [this](const Value& payload) {
            refreshGroups();
            if (payload.has("curInfo")) btnViewFormation(TournamentSlot::from(payload["curInfo"]));
        });
        // Rereads the phase without a fetch; the round maps stay as initData last left them.
        on(Notice::COMPETESTAGE_OVER_FIGHT_TIME, [this] { refreshUI(); });
        // Each window of the evening opens by the clock and shows what the tournament's fetch then brings: the groups
        // as they closed, the finalists, the bracket.
        onChange(
            [] {
                // The phase's number, as text, is the value watched, so the fetch below follows a
                // change of phase and not each step of the clock.
                return std::to_string(static_cast<int>(CompeteStageController::phaseAt(PlayerData.KAV_SERVER_TIME)));
            },
            [this] {
                send("CompeteStage_Info", Value::map(), [this] {
                    initData();
                    refreshUI();
                });
            });
    }

    void onEnter() override {
        initData();
        refreshUI();
    }

    void onExit() override { Global::UIPushNotice(Notice::COMPETESTAGE_COLSE); }

    // The round maps are emptied first, since a finalist missing from the new records would
    // otherwise stay in the bracket. The reports need no clearing: the loops at the end write
    // every key they use.
    void initData() {
        _player8.clear();
        _player4.clear();
        _player2.clear();
        _player1.clear();
        for (const TournamentFinalist& record : CompeteStageData.competeLogs) {
            const Finalist finalist{record.player, record.rank, record.tournamentLogs};
            const Int place = record.place;
            _player8[place] = finalist;
            // Two finalists can claim one slot of a later round, as places 1 and 2 both lead to
            // semifinal slot 1. The lower rank keeps it; on equal ranks the record read first
            // stays.
            const auto advance = [&](std::map<Int, Finalist>& slots, Int slot) {
                if (!slots.contains(slot) || slots[slot].rank > finalist.rank) slots[slot] = finalist;
            };
            // Integer division halves the field each round: places 5 and 6 both give semifinal
            // slot 3, and slots 3 and 4 both give final slot 2.
            const Int semi = (place + 1) / 2, final = (semi + 1) / 2;
            if (record.rank <= 4) advance(_player4, semi);
            if (record.rank <= 2) advance(_player2, final);
            if (record.rank == 1) _player1[1] = finalist;
        }
        // Fight k is between slots 2k-1 and 2k of its round, so the third quarterfinal pairs
        // places 5 and 6.
        const auto pairOf = [](std::map<Int, Finalist>& slots, Int k) {
            const auto at = [&slots](Int slot) { return slots.contains(slot) ? &slots[slot] : nullptr; };
            return reportBetween(at(2 * k - 1), at(2 * k));
        };
        // Runs after the loop above, as a pairing can be looked up only once both of its slots are
        // settled. A report map is named for the fights in its round, a player map for the
        // players: the four quarterfinals come from _player8.
        for (Int k = 1; k <= 4; ++k) _report4[k] = pairOf(_player8, k);
        for (Int k = 1; k <= 2; ++k) _report2[k] = pairOf(_player4, k);
        _report1[1] = pairOf(_player2, 1);
        // The choice returns to the group that findGroupId gives on each rebuild, so a change of
        // phase drops a group picked by hand.
        _curSelectGroup = CompeteStageController::findGroupId();
    }

    // Reads _player8 and so depends on initData. It both dims the bet button and makes btnGuess
    // turn a finalist away.
    bool isFinalist() const {
        return std::ranges::any_of(_player8, [](const auto& entry) { return entry.second.player.isSelf(); });
    }

    void refreshUI() override {
        // Set before anything is drawn: the visibility tests below use it, and btnFight later
        // judges a challenge by this stored value.
        _phase = CompeteStageController::phaseAt(PlayerData.KAV_SERVER_TIME);
        // The last text also falls to the betting and bracket phases, where the label is hidden
        // just below.
        const Int description = _phase == Phase::fights ? 111218 : _phase == Phase::closed ? 111217 : 111211;
        label("lbl_desc").setText(L(description));
        label("lbl_desc").setVisible(_phase != Phase::betting && _phase != Phase::bracket);
        widget("btn_guess").setVisible(_phase == Phase::betting);
        button("btn_guess").setBright(!isFinalist());
        widget("pnl_group").setVisible(_phase != Phase::betting && _phase != Phase::bracket);
        widget("pnl_guess").setVisible(_phase == Phase::betting);
        widget("pnl_bracket").setVisible(_phase == Phase::bracket);
        refreshGroups();
        refreshFinalists();
        refreshBracket();
    }

    // ---- The groups

    void refreshGroups() {
        const auto& groups = CompeteStageData.groupInfo;
        fillList("list_group", groups, [this](Widget& cell, const CompeteStageState::Group& group, int index) {
            const CompeteStageController::GroupForce force = CompeteStageController::calAveForce(group);
            cell.label("lbl_group").setText(L(111212, {index + 1}));
            cell.label("lbl_empty").setText(L(111213, {force.emptySlots}));
            cell.label("lbl_force").setText(L(111214, {force.average}));
            // Groups count from 1 and cells from 0, so the cell with index 2 stands for group 3.
            cell.widget("img_choose").setVisible(index + 1 == _curSelectGroup);
            // The cell is one button, which takes the touch before the list could hear of it.
            onTap(cell.widget("btn_group"), Sound::baseButton, [this, index] { selectGroup(index + 1); });
        });
        // The exchange returns false once in the screen's life, so the strip is moved to the
        // chosen group on the first draw alone. Later refreshes leave it where the player scrolled
        // it.
        if (!std::exchange(_isGroupStripShown, true))
            after(0, [this] {
                TaskCodeHelp::setOffset(get<RecyclingView>("list_group"), int(_curSelectGroup),
                                        CompeteStageState::GROUP_COUNT);
            });
        label("lbl_subtitle").setText(L(111212, {_curSelectGroup}));
        // A number below 1 means that no group is chosen, and would index before the start of
        // `groups`.
        if (_curSelectGroup < 1) return;
        fillList("list_slot", groups[_curSelectGroup - 1],
                 [this](Widget& cell, const TournamentSlot& slot) { showSlot(cell, slot); });
    }

    // A place is empty, the player's own or a rival's. Each widget's visibility is set in both
    // directions, so that a cell drawn before for another place keeps nothing of it.
    void showSlot(Widget& cell, const TournamentSlot& slot) {
        const bool isHeld = !slot.isEmpty(), isMine = isHeld && slot.holder.isSelf();
        cell.widget("img_self").setVisible(isMine);
        for (const char* name : {"pnl_head", "lbl_name", "lbl_force"}) cell.widget(name).setVisible(isHeld);
        cell.widget("btn_add").setVisible(!isHeld);
        cell.widget("lbl_free").setVisible(!isHeld);
        cell.widget("btn_view").setVisible(isHeld && !isMine);
        cell.widget("btn_fight").setVisible(isHeld && !isMine);
        if (isHeld) {
            CompeteStageViews::showHead(cell.widget("pnl_head"), slot.holder);
            cell.label("lbl_name").setText(PlayerText::name(slot.holder.name));
            cell.label("lbl_force").setText(L(110971) + " " + std::to_string(slot.holder.force));
        }
        // Taking a free place and challenging a holder share btnFight, which tells them apart by
        // slot.isEmpty(). The slot is captured by value, as the list's data may be replaced before
        // the tap.
        onTap(cell.widget("btn_add"), Sound::baseButton, [this, slot] { btnFight(slot); });
        onTap(cell.widget("btn_fight"), Sound::windowOpen, [this, slot] { btnFight(slot); });
        onTap(cell.widget("btn_view"), Sound::windowOpen, [this, slot] { btnViewFormation(slot); });
    }

    /// A refused request gives the group back, so that the places listed are always those of the chosen group.
    void selectGroup(Int group) {
        if (group == _curSelectGroup) return;
        // Changed before the request goes out, so the refresh on success already draws the new
        // group; `shown` keeps the old number for the failure path.
        const Int shown = std::exchange(_curSelectGroup, group);
        send(
            "CompeteStage_Info", {}, [this] { refreshGroups(); }, [this, shown] { _curSelectGroup = shown; });
    }

    /// Goes by the hour that the screen was opened in: a late challenge is the server's to refuse, which redraws it.
    void btnFight(const TournamentSlot& slot) {
        if (_phase == Phase::closed) return void(Message::show(L(111215)));
        // With the closed phase answered above, whatever else is not the fight hour ends here,
        // waiting included.
        if (_phase != Phase::fights) return void(Message::show(L(111211)));
        if (!CompeteStageController::isCanFight()) return void(Message::show(L(111216)));
        Value content{{"groupId", _curSelectGroup}, {"index", slot.index}};
        // Names the holder whom the player saw; a free place is sent without one.
        if (!slot.isEmpty()) content.set("fuid", slot.holder.uid);
        // Lost on the way back, the place may have been taken: the groups are read anew, as the server holds them.
        send(
            "CompeteStage_Fight", content,
            [this](const Value& reply) {
                // A reply without `process` has no battle to show, and the notice alone follows.
                // That notice comes back to this screen's own refreshGroups.
                if (reply.has("process")) BattleManager.enterCompeteStageFight(reply);
                Global::UIPushNotice(Notice::COMPETESTAGE_FIGHT_SUCCESS);
            },
            [this](const Value& refusal) {
                // A refusal with content is the server's answer and changes nothing here. An empty
                // one means that the outcome is unknown, hence the fetch.
                if (refusal.isPresent()) return;
                send("CompeteStage_Info", Value::map(), [this] {
                    initData();
                    refreshUI();
                });
            });
    }

    void btnViewFormation(const TournamentSlot& slot) {
        send("CompeteStage_ViewFighter", {{"uid", slot.holder.uid}}, [this, slot](const Value& reply) {
            // The name is encoded because CompeteStageFight decodes it; sent plain, a name with a
            // percent sign could come out changed. Leaving out `sid` makes the popup treat the
            // rival as one from this server.
            const Value holder{{"image", slot.holder.image},
                               {"name", Codec::urlEncode(slot.holder.name)},
                               {"force", slot.holder.force}};
            open("CompeteStageFight",
                 {.param = reply, .extparam = holder, .callback = [this, slot] { btnFight(slot); }});
        });
    }

    // ---- The finalists

    void refreshFinalists() {
        std::vector<Int> places(finalistPlaces);
        // The list is fed with place numbers rather than finalists, so an empty place still gets
        // its cell: with five finalists, eight cells are drawn.
        for (Int place = 1; place <= finalistPlaces; ++place) places[place - 1] = place;
        fillList("list_final", places, [this](Widget& cell, Int place) {
            cell.label("lbl_place").setText(L(111212, {place}));
            const auto found = _player8.find(place);
            const bool isHeld = found != _player8.end();
            const bool isMine = isHeld && found->second.player.isSelf();
            for (const char* name : {"pnl_head", "lbl_name", "lbl_force"}) cell.widget(name).setVisible(isHeld);
            cell.widget("img_self").setVisible(isMine);
            cell.widget("btn_view").setVisible(isHeld && !isMine);
            // Leaves only after the visibility calls, so an empty place hides what the cell showed
            // before.
            if (!isHeld) return;
            const PlayerBrief& player = found->second.player;
            CompeteStageViews::showHead(cell.widget("pnl_head"), player);
            cell.label("lbl_name").setText(PlayerText::name(player.name));
            cell.label("lbl_force").setText(L(110971) + " " + std::to_string(player.force));
            // Copies the uid, since initData may clear _player8, and `player` with it, before the
            // tap.
            onTap(cell.widget("btn_view"), Sound::baseButton, [this, uid = player.uid] {
                send("CompeteStage_ViewFighter", {{"uid", uid}},
                     [this](const Value& reply) { open("FormationMain", {.param = reply}); });
            });
        });
    }

    void btnGuess() {
        if (isFinalist()) return void(Message::show(L(111240)));
        CompeteStageController::seenGuess();
        open("CompeteStageGuess", {.param = true});
    }

    // ---- The knockout

    /// A bracket place shows its holder's head, or the empty mark. Only the final and the champion wear the frames
    /// of first and second place.
    void showBracketHead(std::string_view slot, const Finalist* finalist, bool isFinalRound = false) {
        // Both names are built from `slot`: "semi2" needs pnl_semi2 and img_none_semi2 in the
        // layout.
        widget(fmt::format("pnl_{}", slot)).setVisible(finalist != nullptr);
        widget(fmt::format("img_none_{}", slot)).setVisible(finalist == nullptr);
        // Rank 0 falls outside showHead's 1 to 2 and gives the unplaced look. In the final the
        // champion passes 1 and the loser 2.
        if (finalist)
            CompeteStageViews::showHead(widget(fmt::format("pnl_{}", slot)), finalist->player,
                                        isFinalRound ? finalist->rank : 0);
    }

    static Color lineColor(bool isLit) { return isLit ? Colors::lightyellow : Colors::grey; }

    void refreshBracket() {
        // Looks before it reads, because operator[] on a missing key would insert a blank finalist
        // and make the empty place count as held.
        const auto at = [](std::map<Int, Finalist>& slots, Int slot) -> const Finalist* {
            return slots.contains(slot) ? &slots[slot] : nullptr;
        };
        for (Int place = 1; place <= 8; ++place) {
            const Finalist* finalist = at(_player8, place);
            showBracketHead(fmt::format("quarter{}", place), finalist);
            // The way out lights up for a winner: rank 4 lights it, rank 8 leaves it grey. The
            // rounds below compare with 4 and 2 in the same way.
            image(fmt::format("img_out8_{}", place)).setColor(lineColor(finalist && finalist->rank < 8));
        }
        for (Int slot = 1; slot <= 4; ++slot) {
            const Finalist* finalist = at(_player4, slot);
            showBracketHead(fmt::format("semi{}", slot), finalist);
            label(fmt::format("lbl_semi{}", slot)).setText(finalist ? PlayerText::name(finalist->player.name) : "");
            // The way in lights as soon as the slot is held, the way out only when its holder has
            // also won there.
            image(fmt::format("img_in4_{}", slot)).setColor(lineColor(finalist != nullptr));
            image(fmt::format("img_out4_{}", slot)).setColor(lineColor(finalist && finalist->rank < 4));
        }
        for (Int slot = 1; slot <= 2; ++slot) {
            const Finalist* finalist = at(_player2, slot);
            showBracketHead(fmt::format("final{}", slot), finalist, true);
            label(fmt::format("lbl_final{}", slot)).setText(finalist ? PlayerText::name(finalist->player.name) : "");
            image(fmt::format("img_in2_{}", slot)).setColor(lineColor(finalist != nullptr));
            image(fmt::format("img_out2_{}", slot)).setColor(lineColor(finalist && finalist->rank < 2));
        }
        const Finalist* champion = at(_player1, 1);
        showBracketHead("champion", champion, true);
        // Without a champion a text stands here, where the earlier rounds leave the name blank.
        label("lbl_champion").setText(champion ? PlayerText::name(champion->player.name) : L(16020));
        image("img_in1").setColor(lineColor(champion != nullptr));
    }

    static void replay(const Value& report) {
        if (!report.isPresent()) return void(Message::show(L(16023)));
        // Set before the battle is entered, so that the battle finds it already on. A live
        // challenge from btnFight does not set it.
        Battle::IS_PLAY_BATTLE_BACK = true;
        BattleManager.enterCompeteStage(report);
    }

    // Keyed from 1: _player8 by starting place, _player4 and _player2 by the slot reached,
    // _player1 by 1 alone.
    std::map<Int, Finalist> _player8, _player4, _player2, _player1;
    // Keyed by the fight's number within its round, the same number that ends the replay button's
    // name.
    std::map<Int, Value> _report4, _report2, _report1;
    // Counts from 1, while `groups` is indexed from 0.
    Int _curSelectGroup = 1;
    // The phase as of the last refreshUI, which may lag behind the clock.
    Phase _phase = Phase::waiting;
    bool _isGroupStripShown = false;
};

const ScreenEntry<CompeteStage> entry{
    "CompeteStage", {.layout = "CompeteStage", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
