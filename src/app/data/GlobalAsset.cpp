#include "app/data/GlobalAsset.h"

#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {
namespace {

std::vector<void (*)()>& formatRoutines() {
    static std::vector<void (*)()> registered;
    return registered;
}

void runFormatRoutines() {
    for (const auto format : formatRoutines()) format();
}

} // namespace

GlobalAssetLists GlobalAsset;

namespace {
const StateEntry entry{"GlobalAsset", GlobalAsset, StateScope::run};
} // namespace

// The routines register during static initialisation, perhaps after this has run, so one entry stands for them all.
GlobalAssetLists::GlobalAssetLists() : FORMAT_LIST{runFormatRoutines} {
    // The tables that the login mapping and the main city read at once, and the large ones that would cause a stutter.
    for (const SQL::Getter getter :
         {SQL::getItem, SQL::getLevel, SQL::getVip, SQL::getUnlock, SQL::getIcon, SQL::getPlane, SQL::getPlaneFetters,
          SQL::getPuppet, SQL::getEquip, SQL::getSkill, SQL::getEffect, SQL::getMonster, SQL::getInstanceWave,
          SQL::getMission, SQL::getStore}) {
        SQL_PRELOAD.emplace_back([getter] { getter(); });
    }
    SQL_PRELOAD.emplace_back([] { SQL::getPlaneRisingStar(); });
    SQL_PRELOAD.emplace_back([] { SQL::getPlaneReform(); });
}

std::vector<std::string> GlobalAssetLists::allDataList() {
    return StateRegistry::names(StateScope::player);
}

FormatEntry::FormatEntry(void (*format)()) {
    formatRoutines().push_back(format);
}

} // namespace sortie
