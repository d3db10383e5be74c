/*
 * Prices draws, keeps the tickets that can pay for them and lists what a pool can yield.
 * Tickets::refresh splits the bag's tickets for a pool by their drawTimes, sorts both lists and
 * then carries the selection over. The selection is a copy of a bag record, so it stays as it was
 * until refresh runs again. price compares the same drawTimes with the count before it applies a
 * ticket.
 */
#include "app/controller/DrawTerms.h"

#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/PlaneLotteryController.h"
#include "app/controller/SortController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace sortie::DrawTerms {
namespace {

constexpr Int uavDropGroup = 124;

// Rounds up to a whole unit: 50 percent of 101 is 50.5 and gives 51.
Int percentOf(Int amount, double percent) {
    return static_cast<Int>(std::ceil(double(amount) * percent / 100));
}

Int drawTimesOf(const BagItem& ticket) {
    return SQL::getPlaneDrawTool(ticket.code)["drawTimes"].toInt();
}

void sortForListing(std::vector<BagItem>& tickets) {
    Sort::by(tickets, SortController::planeLotteryNewSortTable, [](const BagItem& ticket) {
        // Only type LTDJ passes on its end time. The rest get 0, and "expires" keeps that 0 from
        // reading as the earliest end.
        const Int endTime = ticket.type == TOOL_TYPE::LTDJ ? ticket.endTime : 0;
        const Row item = BagController::getItemRecordFromAllTblByCodeType(ticket.code, ticket.type).row;
        return Value{{"expires", endTime != 0},
                     {"endTime", endTime},
                     {"itemRecord.grade", item["grade"]},
                     {"code", ticket.code}};
    });
}

} // namespace

Int price(const Row& pool, Int count, const Row& ticket, const Value& discount) {
    // With a cost of 30, ten draws and 20 off, this is 280. A ten-draw ticket at 85 percent makes
    // it 238, and a discount to 95 percent makes that 226.1, so 227.
    Int amount = Goods::from(pool["cost"]).num * count - (count == ten ? pool["tenTimesOff"].toInt() : 0);
    if (ticket["drawTimes"].toInt() == count) amount = percentOf(amount, ticket["pricePercent"].toDouble());
    return percentOf(amount, discount[count].toDouble(100));
}

std::optional<Int> runningAct(std::string_view serverClass) {
    for (const Int id : ActivityController::getActsByClass(serverClass))
        if (ActivityController::isInEffectiveTime(ActivityController::getActTimePair(id))) return id;
    return std::nullopt;
}

void shuffle(std::vector<Int>& codes, Int serverTime) {
    std::uint64_t reversedDigits = 0;
    // A time of 1234 gives the seed 4321, so the digits that change fastest weigh most.
    for (Int rest = serverTime; rest > 0; rest /= 10) reversedDigits = reversedDigits * 10 + std::uint64_t(rest % 10);
    Random random(reversedDigits);
    // Signed, so that an empty list gives -1 and the loop below does not run.
    const Int last = std::ssize(codes) - 1;
    for (Int index = 0; index <= last; ++index) std::swap(codes[index], codes[random.between(index, last)]);
}

Rows yieldOf(Int pool, bool withRedPlanes) {
    Rows rows;
    if (pool == PlaneLotteryState::TACTIC_POOL) {
        rows = SQL::getPlayerSkill().getArrDataByField("isShow", 1);
    } else if (pool == PlaneLotteryState::UAV_POOL) {
        // Items of the drop group that have no UAV fragment row are left out.
        for (const auto& entry : TaskCodeHelp::getDropGroupsItems(uavDropGroup))
            if (const Row fragment = SQL::getUAVFragment(entry.front())) rows.push_back(fragment);
    } else {
        rows = PlaneLotteryController::getRecordFromTempByGrade(pool, withRedPlanes);
    }
    Sort::by(rows, SortController::planeLotteryReviewSortList);
    return rows;
}

void Tickets::refresh(Int pool) {
    _forOne.clear();
    _forTen.clear();
    for (const auto& [id, item] : BagData.tools) {
        if (SQL::getPlaneDrawTool(item.code)["drawType"].toInt() != pool) continue;
        const Int count = drawTimesOf(item);
        if (count == one || count == ten)
            (count == one ? _forOne : _forTen).push_back(item);
        else
            Log::warning("the draw ticket {} is for neither one nor ten draws", item.code);
    }
    sortForListing(_forOne);
    sortForListing(_forTen);
    // Has to follow the sorting, because successorOf may fall back on the front of a list.
    if (_selected.id != 0) _selected = successorOf(_selected);
}

BagItem Tickets::successorOf(const BagItem& previous) const {
    const std::vector<BagItem>& kin = list(drawTimesOf(previous));
    // A match by id returns the bag's current record, which renews the copy. Next come a ticket of
    // the same code, the first one-draw ticket, the first ten-draw ticket and finally a blank
    // item, which means no selection.
    if (const auto same = std::ranges::find(kin, previous.id, &BagItem::id); same != kin.end()) return *same;
    if (const auto alike = std::ranges::find(kin, previous.code, &BagItem::code); alike != kin.end()) return *alike;
    if (!_forOne.empty()) return _forOne.front();
    return _forTen.empty() ? BagItem{} : _forTen.front();
}

void Tickets::toggle(const BagItem& ticket) {
    _selected = ticket.id == _selected.id ? BagItem{} : ticket;
}

Row Tickets::curTicketRecord() const {
    return SQL::getPlaneDrawTool(_selected.code);
}

bool Tickets::allows(Int count) const {
    return _selected.id == 0 || drawTimesOf(_selected) == count;
}

} // namespace sortie::DrawTerms
