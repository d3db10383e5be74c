/*
 * Lists past fights from the records passed in on opening and replays a chosen one. The records
 * are copied, sorted and drawn once on entry. A replay needs a further request, whose reply
 * carries the course of the battle.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/SortController.h"
#include "app/lib/Sort.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

/// Any place beyond the medals: the colour of other players' heads.
constexpr Int othersPlace = 4;

/// The player's supply-war fights, newest first; any of them can be replayed.
class MunitionReport final : public Screen {
    void onEnter() override {
        for (const Value& record : _param["munitionReport"]) _records.push_back(record);
        // The time is turned into a number for the sort, since as text "9" would come after "10".
        Sort::by(_records, SortController::munitionReportSortTable, [](const Value& record) {
            return Value{{"time", record["time"].toInt()}};
        });
        widget("pnl_empty").setVisible(_records.empty());
        fillList("list", _records, [this](Widget& cell, const Value& record) {
            // Any value other than 1 counts as a loss, so exactly one of the two marks shows.
            const bool isWin = record["isWin"].toInt() == 1;
            cell.widget("img_win").setVisible(isWin);
            cell.widget("img_lose").setVisible(!isWin);
            const Value& opponent = record["userInfo"];
            cell.label("lbl_name").setText(PlayerText::name(Codec::urlDecode(opponent["name"].toText())));
            cell.label("lbl_time").setText(Time::format(record["time"].toInt(), "%Y-%m-%d %H:%M"));
            cell.label("lbl_streak").setText(record["streak"].toInt());
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), opponent, othersPlace);
            // The tap keeps its own copy of the code and does not depend on the cell or the
            // record.
            onTap(cell.button("btn_replay"), Sound::baseButton, [this, code = record["code"]] { btnReplay(code); });
        });
    }

    void btnReplay(const Value& code) {
        send("Arena_PlayBack", {{"code", code}}, [](const Value& reply) {
            // The flag is set before the battle is entered, so that it already holds when the
            // battle starts. No slot is given, as the recorded process takes the place of a live
            // opponent.
            Battle::IS_PLAY_BATTLE_BACK = true;
            BattleManager.enterMunitionFight({}, reply["process"]);
        });
    }

    std::vector<Value> _records;
};

const ScreenEntry<MunitionReport> entry{"MunitionReport", {.layout = "Materiel_record", .popup = true}};

} // namespace
} // namespace sortie
