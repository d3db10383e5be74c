/*
 * Lists the arena fights held in ArenaData and plays one back on request. The panel's height is
 * measured once and then scaled by the number of lines. A replay is requested by the record's
 * code, and the reply feeds the battle.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/ArenaController.h"
#include "app/data/ArenaData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlayerCell.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

/// The player's latest arena fights, each with its replay.
class PvpRecord final : public Screen {
    /// The popup grows with the records up to this many; the rest scroll.
    static constexpr std::size_t mostLinesShown = 5;

    // Measured before refreshUI resizes this same panel; measured afterwards, the grown height
    // would pass for one line and be multiplied again.
    void initWidget() override { _lineHeight = widget("pnl_records").height(); }

    void refreshUI() override {
        const auto& records = ArenaData.arenaFightRecords;
        widget("pnl_empty").setVisible(records.empty());
        fillList("list", records, [this](Widget& cell, const FightRecord& record) { showRecord(cell, record); });
        // No records still take one line, so the panel does not shrink to nothing; 3 records take
        // 3 lines and 8 take 5.
        const std::size_t lines = std::clamp<std::size_t>(records.size(), 1, mostLinesShown);
        widget("pnl_records").setHeight(_lineHeight * static_cast<float>(lines));
    }

    void showRecord(Widget& cell, const FightRecord& record) {
        using enum ArenaController::RankMove::Mark;
        const ArenaController::RankMove move = ArenaController::rankMoveOf(record);
        PlayerCell::in(cell.widget("pnl_head")).show(record.opponent.toValue());
        cell.label("lbl_name").setText(PlayerText::name(record.opponent.name));
        cell.label("lbl_time").setText(Time::format(record.time, "%Y-%m-%d %H:%M"));
        cell.label("lbl_places").setText(move.places);
        cell.widget("lbl_win").setVisible(record.isWin);
        cell.widget("lbl_lose").setVisible(!record.isWin);
        cell.widget("img_up").setVisible(move.mark == rise);
        cell.widget("img_down").setVisible(move.mark == fall);
        cell.widget("img_unchanged").setVisible(move.mark == unchanged);
        // The code is copied into the handler, so a later tap does not depend on the record
        // reference still being valid.
        onTap(cell.button("btn_replay"), [this, code = record.code] { replay(code); });
    }

    void replay(const Value& code) {
        send("Arena_PlayBack", {{"code", code}}, [](const Value& reply) {
            // The flag is set before the battle is entered, so that it already holds when enterPVP
            // runs.
            Battle::IS_PLAY_BATTLE_BACK = true;
            BattleManager.enterPVP({}, reply["process"]);
        });
    }

    float _lineHeight = 0;
};

const ScreenEntry<PvpRecord> entry{"pvp_record", {.layout = "pvp_record", .popup = true}};

} // namespace
} // namespace sortie
