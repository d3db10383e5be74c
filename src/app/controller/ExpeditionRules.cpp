/*
 * Answers questions about the expedition board from the data tables, the store's stock and ring
 * arithmetic. Spots are numbered from 1, and walkTo relies on spotAfter to wrap round the ring.
 * The last two functions instead write to the shared ExpeditionData.
 */
#include "app/controller/ExpeditionRules.h"

#include "app/data/Codes.h"
#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::ExpeditionRules {
namespace {

constexpr Int STORE_SPOTS[] = {4, 10, 16};
constexpr Int SPOT_STORE_TAB = 2;

} // namespace

// The cost is taken before the range is tested, so an n outside every bracket pays the last one.
// With 1-3 at 10 and 4-6 at 20, n = 9 costs 20.
Int getRefreshCost(Int n) {
    Int cost = 0;
    for (const Row bracket : SQL::getExpeditionRefreshCost()) {
        cost = bracket["diamondCost"].toInt();
        if (bracket["timesMin"].toInt() <= n && n <= bracket["timesMax"].toInt()) break;
    }
    return cost;
}

bool isStoreSpot(Int spot) {
    return std::ranges::count(STORE_SPOTS, spot) > 0;
}

// A remainder keeps its sign in C++, so zero and negative offsets are lifted by one ring. On a
// ring of 18, spot 2 and -3 steps give -1, hence 17.
Int spotAfter(Int spot, Int steps) {
    constexpr Int ring = ExpeditionState::SPOT_COUNT;
    const Int offset = (spot % ring + steps % ring) % ring;
    return offset > 0 ? offset : offset + ring;
}

std::vector<Int> walkTo(Int target, Int steps) {
    std::vector<Int> spots;
    for (Int left = std::clamp<Int>(steps, 0, ExpeditionState::LONGEST_MOVE); left >= 0; --left)
        spots.push_back(spotAfter(target, -left));
    return spots;
}

std::vector<Goods> preview(Int spotKind) {
    std::vector<Goods> seen;
    for (const Row spot : SQL::getExpeditionByType(spotKind)) {
        const std::string drops = spot["randomReward"].toText();
        // Cuts out the text between the bar and the first comma: "1|205,3" gives "205". Without a
        // bar, npos + 1 is 0 and the cut starts at the beginning.
        const std::size_t groupStart = drops.find('|') + 1;
        const Row group = SQL::getDropGroups(drops.substr(groupStart, drops.find(',') - groupStart));
        // Entries are numbered from 1, and the first blank cell ends the list.
        for (Int entry = 1; !group.cell("dropItems", entry).text().empty(); ++entry) {
            const Goods goods = Goods::from(group.cell("dropItems", entry));
            const auto isAlike = [&goods](const Goods& other) {
                return other.code == goods.code && other.num == goods.num;
            };
            if (std::ranges::none_of(seen, isAlike)) seen.push_back(goods);
        }
    }
    return seen;
}

std::vector<StoreRow> goodsOnSale(Int spot) {
    const std::vector<StoreRow> stock = StoreController::getItemFromTempByLocation(STORE_TYPE::YZSD, SPOT_STORE_TAB);
    std::vector<StoreRow> onSale;
    // The order of `sellItems` is kept, and codes missing from the stock are skipped.
    for (const Int code : Strings::splitInts(SQL::getExpedition(spot)["sellItems"].toText(), ";"))
        if (const auto row = std::ranges::find(stock, code, &StoreRow::code); row != stock.end())
            onSale.push_back(*row);
    return onSale;
}

void seenExpedition() {
    ExpeditionData.RedPoint_Expedition = false;
}

void chooseNumber(Int number) {
    ExpeditionData.chooseNum = number;
}

} // namespace sortie::ExpeditionRules
