#pragma once

#include "app/battleX/Battle.h"
#include "app/battleX/Report.h"
#include "app/db/Row.h"

#include <map>
#include <memory>
#include <string_view>

namespace sortie {

namespace battle {
class BattleEngine;
}
class BaseActor;
class BaseTactic;
class BattleUI;
class Node;

/// The battle's messages on `MsgDispatcher`.
namespace BattleMessage {
inline constexpr std::string_view paused = "PAUSED_ALL_BATTLE_ACTION", resumed = "RESUME_ALL_BATTLE_ACTION";
/// To a projectile's key: it has hit, or missed.
inline constexpr std::string_view hit = "BASEATTAK_DISPOSE", dodged = "BASEATTAK_DODGE";
/// {`visible`, `idx`, `camp`}: the units of that camp offer themselves as the target of a player skill.
inline constexpr std::string_view openPlayerSkill = "OPEN_PLAYER_SKILL";
/// To the simulation's slots: {`idx`, and for an aimed skill `target` {`camp`, `unicode`}}; a use was bought.
inline constexpr std::string_view playerSkillCast = "PLAYER_SKILL_CAST", playerBuyTactic = "PLAYER_BUY_TACTIC";
/// To an actor that has fired its missile.
inline constexpr std::string_view energyNeedReset = "ENERGY_NEED_RESET";
} // namespace BattleMessage

/// What the parts of one battle scene share. All that it points to lasts as long as the scene, fallen actors included.
struct BattleContext {
    /// By `unicode`.
    using Actors = std::map<Int, BaseActor*>;

    /// Null when the camp has no such unit.
    BaseActor* actor(Int camp, Int unicode) const;
    /// Whether the unit has the fewest hit points of its camp, the fallen included. The first wins a tie.
    bool checkMinHp(Int camp, Int unicode) const;

    /// By camp.
    std::map<Int, Actors> listUnit;
    std::map<Int, BaseActor*> listUAV;
    /// By slot.
    std::map<Int, BaseTactic*> listTactic;
    /// The slot whose choice of a target is open; 0 for none.
    Int selectedSlot = 0;

    /// It grows while a simulated fight runs.
    std::shared_ptr<battle::Report> report;
    /// Null while a server's report plays.
    std::shared_ptr<battle::BattleEngine> battleEngine;

    BattleUI* scene = nullptr;
    /// Holds the actors and their projectiles.
    Node* layer = nullptr;
};

/// The row of a unit's skill or else of a player skill.
Row battleSkillRow(Int skillCode);

} // namespace sortie
