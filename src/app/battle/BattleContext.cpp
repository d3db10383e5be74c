/*
 * Finds a battle's units by camp and `unicode`, compares their hit points, and looks up skill
 * rows.
 */
#include "app/battle/BattleContext.h"

#include "app/battle/BaseActor.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie {

BaseActor* BattleContext::actor(Int camp, Int unicode) const {
    const auto side = listUnit.find(camp);
    if (side == listUnit.end()) return nullptr;
    const auto found = side->second.find(unicode);
    return found == side->second.end() ? nullptr : found->second;
}

bool BattleContext::checkMinHp(Int camp, Int unicode) const {
    // An unknown unit ends here, so below the camp exists, `at` can't throw, and the minimum is
    // taken over at least one entry.
    if (!actor(camp, unicode)) return false;
    const auto hpOf = [](const Actors::value_type& entry) { return entry.second->hp(); };
    return std::ranges::min_element(listUnit.at(camp), {}, hpOf)->first == unicode;
}

Row battleSkillRow(Int skillCode) {
    const Row skill = SQL::getSkill(skillCode);
    return skill ? skill : SQL::getPlayerSkill(skillCode);
}

} // namespace sortie
