/*
 * Shows which planes attack a base and starts the fight against them. The parameter names the base
 * and tells whether it is the player's own; that decides whether the fight is open to them, and it
 * is handed on to the battle as it came.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"

#include "engine/core/Strings.h"

namespace sortie {
namespace {

constexpr int slotCount = 6;

/// A base under attack: the attacking squadron, and the help fight that drives it off.
class MilitaryBaseIS final : public Screen {
    void controlRegister() override {
        onTap("Button_2", [this] { fight(); });
    }

    // The map adds "actor" just when it opens the player's own base; for a friend's base it is
    // absent.
    bool isOwnBase() const { return _param.has("actor"); }
    bool mayFight() const { return !isOwnBase() || MilitaryBaseController::canHelpOwnBase(); }

    void refreshUI() override {
        std::vector<Int> attackers = Strings::splitInts(SQL::getMilitaryBase(_param["baseCode"])["ISTeam"].toText());
        // Zeros are gaps in the team. A team of 12, 0, 15 fills slots 1 and 2, and the rest stay
        // empty.
        std::erase(attackers, 0);
        for (int slot = 1; slot <= slotCount; ++slot) {
            Widget& holder = widget(fmt::format("img_bg_empty{}", slot));
            holder.removeAllChildren();
            if (slot > std::ssize(attackers)) continue;
            const Int plane = SQL::getMonster(attackers[slot - 1])["puppet"].toInt();
            PlaneCell::in(holder, PlaneCell::TYPE_6).show(plane);
        }
        // The button is merely dimmed and still takes taps, so that fight can explain the refusal.
        button("Button_2").setBright(mayFight());
    }

    void fight() {
        if (!mayFight()) return void(Message::show(L(60022)));
        BattleManager.enterMilitaryBaseIS(_param);
        close();
    }
};

const ScreenEntry<MilitaryBaseIS> entry{"MilitaryBaseIS", {.layout = "MilitaryBaseIS", .popup = true}};

} // namespace
} // namespace sortie
