#include "app/controller/CompeteStageController.h"

#include "app/controller/ErrorController.h"
#include "app/data/PlayerData.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::CompeteStageController {
namespace {

using Group = CompeteStageState::Group;

void storeSlot(const Value& record) {
    TournamentSlot sent = TournamentSlot::from(record);
    if (TournamentSlot* slot = CompeteStageData.findSlot(sent.groupId, sent.index)) *slot = std::move(sent);
}

void storeCurInfo(const Value& refusal) {
    storeSlot(refusal["curInfo"]);
}

bool holdsPlayer(const Group& group) {
    return std::ranges::any_of(group, [](const TournamentSlot& slot) { return slot.holder.isSelf(); });
}

bool hasEmptySlot(const Group& group) {
    return std::ranges::any_of(group, &TournamentSlot::isEmpty);
}

const RefusalHook slotOccupied{ErrorCode::COMPETESTAGE_HAS_OCCUPIED, storeCurInfo};
const RefusalHook slotChanged{ErrorCode::COMPETESTAGE_HAS_CHANGED, storeCurInfo};

} // namespace

void InfoCallback(const Value& result) {
    if (!result["groupInfo"]) return;
    CompeteStageData.groupInfo = CompeteStageState::initGroupData();
    for (const Value& record : result["groupInfo"]) storeSlot(record);
}

void FightCallback(const Value& result) {
    TournamentSlot* slot = CompeteStageData.findSlot(result["groupId"].toInt(), result["index"].toInt());
    if (!slot) return;
    slot->holder = {};
    slot->holder.uid = PlayerData.uid;
    slot->holder.name = PlayerData.name;
    slot->holder.image = PlayerData.image;
    slot->holder.force = PlayerData.force;
}

bool isCanFight() {
    return std::ranges::none_of(CompeteStageData.groupInfo, holdsPlayer);
}

GroupForce calAveForce(const Group& group) {
    double total = 0;
    for (const TournamentSlot& slot : group) total += static_cast<double>(slot.holder.force);
    const Int emptySlots = std::ranges::count_if(group, &TournamentSlot::isEmpty);
    const Int holders = std::ssize(group) - emptySlots;
    return {holders == 0 ? 0 : ceilToInt(total / static_cast<double>(holders)), emptySlots};
}

Int findGroupId() {
    const auto& groups = CompeteStageData.groupInfo;
    auto chosen = std::ranges::find_if(groups, holdsPlayer);
    if (chosen == groups.end()) chosen = std::ranges::find_if(groups, hasEmptySlot);
    if (chosen == groups.end())
        chosen = std::ranges::min_element(groups, {}, [](const Group& group) { return calAveForce(group).average; });
    return chosen->front().groupId;
}

Phase phaseAt(Int time) {
    const DateTime date = Time::local(time);
    const auto isBefore = [&date](int hour, int minute) {
        return std::pair(date.hour, date.minute) < std::pair(hour, minute);
    };
    if (isBefore(19, 0)) return Phase::waiting;
    if (isBefore(20, 0)) return Phase::fights;
    if (isBefore(20, 15)) return Phase::closed;
    if (isBefore(20, 45)) return Phase::betting;
    return Phase::bracket;
}

void seenGuess() {
    CompeteStageData.RedPoint_Guess_Tip = false;
}

} // namespace sortie::CompeteStageController
