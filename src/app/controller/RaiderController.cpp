/*
 * Builds the list of parts that can be raided for and keeps the selection steady while the list
 * changes. The codes come from a constant list of fragments and from the bag; each becomes a part
 * with its fragment counts, and the result is sorted. Positions count from 1, so the vector is
 * read at curIndex - 1. The functions at the end handle lack of energy, the size of a multi-raid
 * and the fragments that composing uses up.
 */
#include "app/controller/RaiderController.h"

#include "app/controller/BagController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/data/RaiderData.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <set>

namespace sortie {
namespace {

/// The raid lesson takes two tutorial steps; a player without energy is moved past both.
constexpr Int RAID_GUIDE_STEPS = 2;

RaidPart makePart(Row row) {
    RaidPart part{row.id(), row["name"].toText(), row["picture"].toText(), row["grade"].toInt(), row["type"].toInt(),
                  {}};
    for (const Int fragment : Strings::splitInts(row["fragments"].toText()))
        part.fragmentsList.push_back({fragment, TOOL_TYPE::ZBSP, BagController::getEquipFragNumByCode(fragment)});
    return part;
}

// Goes from fragments to the parts they belong to. The set lists a part once even when several of
// its fragments are held.
std::vector<RaidPart> listParts() {
    std::set<Int> codes;
    const auto addPartOf = [&codes](Int fragmentCode) {
        if (const Row fragment = SQL::getEquipFragment(fragmentCode)) codes.insert(fragment["equipCode"].toInt());
    };
    std::ranges::for_each(RaiderData.CONSTANT_ITEM_LIST, addPartOf);
    for (const auto& [id, fragment] : BagData.fragments) addPartOf(fragment.code);

    std::vector<RaidPart> parts;
    for (const Int code : codes) {
        if (const Row row = SQL::getEquip(code))
            parts.push_back(makePart(row));
        else
            Log::info("a fragment belongs to the unknown part {}", code);
    }
    Sort::by(parts, SortController::raiderSortList, [](const RaidPart& part) {
        return Value{{"grade", part.grade}, {"code", part.code}};
    });
    return parts;
}

// Searches by whichever member is passed, and gives the first match: a part at the front is at 1.
// No match gives nullopt, so callers can keep their own index.
std::optional<Int> positionOf(const std::vector<RaidPart>& parts, Int RaidPart::*field, Int wanted) {
    const auto found = std::ranges::find(parts, wanted, field);
    if (found == parts.end()) return std::nullopt;
    return found - parts.begin() + 1;
}

} // namespace

bool RaidPart::isComplete() const {
    // A part without any fragments counts as complete, since all_of holds for an empty list.
    return std::ranges::all_of(fragmentsList, [](const Goods& fragment) { return fragment.num > 0; });
}

void RaidPartList::rebuild(const Value& param) {
    // Taken by value before the list is replaced, because selected() points into the old list.
    const Int previousCode = selected() ? selected()->code : 0;
    equipList = listParts();

    const auto asked = param.has("type") ? positionOf(equipList, &RaidPart::type, param["type"].toInt())
                                         : positionOf(equipList, &RaidPart::code, param["code"].toInt());
    // During the tutorial the guide's part takes precedence over the one asked for; a request that
    // matches nothing keeps the old index.
    curIndex = Seams::isGuideStart() ? guideIndex() : asked.value_or(curIndex);
    // A part that was selected before and is still listed has the last word, over the request and
    // the guide. If it moved from 3 to 5 and nothing else was asked, the index becomes 5 and the
    // flag is raised.
    if (const auto followed = positionOf(equipList, &RaidPart::code, previousCode); followed && followed != curIndex) {
        curIndex = *followed;
        isIndexChanged = true;
    }
    // The lower bound goes first so that an empty list ends at 0; in the other order it would end
    // at 1.
    curIndex = std::min<Int>(std::max<Int>(curIndex, 1), std::ssize(equipList));
}

// The pointer is good only until equipList changes, so it must not be kept across a rebuild.
const RaidPart* RaidPartList::selected() const {
    return curIndex >= 1 && curIndex <= std::ssize(equipList) ? &equipList[curIndex - 1] : nullptr;
}

Int RaidPartList::guideIndex() const {
    // The parts that are always listed have the lowest grade, so they stand last.
    return std::ssize(equipList) - std::ssize(RaiderData.CONSTANT_ITEM_LIST) + 1;
}

namespace RaiderController {

Color getColorByEquipGrade(Int grade) {
    return Colors::ofGrade(grade);
}

void showSpecialErrorTips(Int code) {
    if (code != RaiderData.ROB_LACK_ENERGY) return;
    Dialogs::showDialog("BuySpy", {.param = {{"effect", "windowOpen"}}});
    if (!Seams::isGuideStart()) return;
    Seams::stopGuide();
    // The step is sent relative to the stored guideId, which is not changed here: at 20 it sends
    // 22.
    Requests::send("Role_Guide", {{"guideId", PlayerData.guideId + RAID_GUIDE_STEPS}});
}

Int getCanSweepTimes() {
    // Whole raids only: 7 energy at a cost of 2 gives 3, unless the maximum is lower.
    return std::min(RaiderData.ROB_SWEEP_TIMES_MAX, PlayerData.energy / RaiderData.ROB_ENERGY_COST);
}

void consumeFragments(const RaidPart& part) {
    for (const Goods& fragment : part.fragmentsList) {
        // The bag is consumed by stack id, so the stack is looked up from the fragment's code
        // first; a fragment without a stack is passed over.
        if (const auto stack = BagController::getItemInfoByCodeType(fragment.code, BagData.GOODS_TYPE_FRAGMENTS))
            BagController::consumeAnItemOfCurrentBag(stack->id, 1, BagData.GOODS_TYPE_EQUIPFRAGMENTS);
    }
}

} // namespace RaiderController
} // namespace sortie
