#pragma once

#include "app/battleX/BattleManagerX.h"
#include "sandbox/core/Call.h"

/// Fights that the server resolves, with the client's own simulation.
///
///     const battle::Report report = Fights::resolve(call, Fights::between(call.player, rival));
///     call.reply.set("process", report.toValue());
namespace sortie::sandbox::Fights {

/// The planes and UAVs that stand in a player record's formation, as the simulation takes them.
Value formation(const Value& player);
/// The planes of a player record's formation, whole (level, grade, reform ...), as a lineup reply lists them.
Value lineup(const Value& player);

/// A player record against another, under the arena's round cap. Change the result for other rules.
battle::FightSetup between(const Value& player, const Value& opponent);
/// A player record against a text of monster codes, one for each place.
battle::FightSetup againstMonsters(const Value& player, std::string_view monsters, std::string_view name);

/// The report in the server's form: a result of 1 or 0, and no player skills.
battle::Report resolve(Call& call, battle::FightSetup fight);

} // namespace sortie::sandbox::Fights
