/*
 * Builds the lines of a bag tab from the entries in BagData and their table rows. getTabRows
 * collects the rows by id, passes a reduced form of them to getCurDataIdList, and reads them back
 * in the order of the returned ids. Rows are copies, so changing one does not touch the bag;
 * removeExpired goes back to the buckets by id for that reason.
 */
#include "app/controller/BagRows.h"

#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie {
namespace {

/// Lifts a fragment that can be composed above those of every grade.
constexpr Int COMPOSABLE_PRIORITY = 10;

BagRow rowOf(const BagItem& item) {
    BagRow row{item, BagController::getItemRecordFromAllTblByCodeType(item.code, item.type).row};
    // The gift table is read for gifts alone, as another item's code could mean something else
    // there.
    row.isDjq = item.type == TOOL_TYPE::GIFT && SQL::getGiftBag(item.code)["type"] == GIFT_TYPE::VOUCHER;
    return row;
}

Bucket<BagRow> listStacks(Int tabType) {
    const bool isFragment = tabType == TOOL_TYPE::ZJSP || tabType == TOOL_TYPE::UAVSP;
    const auto& bucket = isFragment ? BagData.planes : tabType == TOOL_TYPE::CL ? BagData.materials : BagData.tools;
    Bucket<BagRow> rows;
    for (const auto& [id, item] : bucket) {
        // LTDJ entries are listed on the gift tab. The type test is also what separates plane from
        // UAV fragments, which share a bucket.
        const Int tab = item.type == TOOL_TYPE::LTDJ ? TOOL_TYPE::GIFT : item.type;
        if (tab == tabType && item.code != BAG_CODE::SEA) rows[id] = rowOf(item);
    }
    return rows;
}

/// Each spare part has a line of its own; part materials share one for each code.
Bucket<BagRow> listSpareParts() {
    Bucket<BagRow> rows;
    std::map<Int, Int> materialLines;
    for (const auto& [id, piece] : BagData.equipments) {
        const Row record = SQL::getEquip(piece.code);
        const Int slot = record["type"].toInt();
        const bool isMaterial = slot == EQUIP_TYPE::HK_XK_PJ;
        // Fitted pieces and those for other slots get no line.
        if (piece.place != 0 || (slot != EQUIP_TYPE::HK && slot != EQUIP_TYPE::XK && !isMaterial)) continue;
        const Int line = isMaterial ? materialLines.try_emplace(piece.code, id).first->second : id;
        const BagRow empty{{.id = id,
                            .code = piece.code,
                            .type = TOOL_TYPE::EQUIP,
                            .beginTime = piece.beginTime,
                            .endTime = piece.endTime},
                           record,
                           isMaterial ? 0 : piece.lv};
        // Inserts the line on the first visit and leaves it alone later, so the copies add up in
        // either case.
        rows.try_emplace(line, empty).first->second.num += piece.num;
    }
    return rows;
}

std::optional<Int> priorityOf(const BagRow& row) {
    if (row.type == TOOL_TYPE::EQCL) return row.record["priority"].toInt();
    if (!row.isFragment()) return {};
    // A fragment of grade 3 that can be composed gets 13 and passes one of grade 5 that can't.
    // This works as long as grades differ by less than 10.
    return row.record["grade"].toInt() + (row.canCompose() ? COMPOSABLE_PRIORITY : 0);
}

} // namespace

bool BagRow::isFragment() const {
    return type == TOOL_TYPE::ZJSP || type == TOOL_TYPE::UAVSP;
}

Int BagRow::needNum() const {
    return isFragment() ? record["needNum"].toInt() : 0;
}

bool BagRow::canCompose() const {
    // needNum is 0 for anything but a fragment. Without the first test, each such row would count
    // as ready to compose.
    return needNum() > 0 && num >= needNum();
}

bool BagRow::isReady() const {
    // Anything that is neither a gift nor a fragment ends up false here. For gifts, a level equal
    // to the limit is enough.
    if (type != TOOL_TYPE::GIFT) return canCompose();
    const Row bag = SQL::getGiftBag(code);
    return bag && !isDjq && !BagController::isKeptInReserve(code) && PlayerData.lv >= bag["lvLimit"].toInt() &&
           PlayerData.vipLv >= bag["vipLimit"].toInt();
}

Value BagRow::toValue() const {
    return {{"id", id}, {"code", code}, {"type", type}, {"num", num}};
}

std::vector<BagRow> BagController::getTabRows(Int tabType) {
    const Bucket<BagRow> rows = tabType == TOOL_TYPE::EQUIP ? listSpareParts() : listStacks(tabType);
    std::vector<ListedEntry> entries;
    for (const auto& [id, row] : rows)
        entries.push_back({id, row.code, row.num, row.record["grade"].toInt(), row.lv, priorityOf(row)});
    std::vector<BagRow> ordered;
    // The returned ids are the ones passed in, so at() finds each of them.
    for (const Int id : getCurDataIdList(std::move(entries), tabType)) ordered.push_back(rows.at(id));
    return ordered;
}

bool BagController::removeExpired(const std::vector<BagRow>& rows) {
    bool removed = false;
    for (const BagRow& row : rows) {
        // An endTime of 0 means no time limit. An entry whose endTime equals the server time has
        // already run out.
        if (row.endTime == 0 || row.endTime > PlayerData.KAV_SERVER_TIME) continue;
        // Each row stands for the entry of its own id, in the bucket that its tab lists.
        const std::size_t erased = row.type == TOOL_TYPE::EQUIP ? BagData.equipments.erase(row.id)
                                   : row.isFragment()           ? BagData.planes.erase(row.id)
                                   : row.type == TOOL_TYPE::CL  ? BagData.materials.erase(row.id)
                                                                : BagData.tools.erase(row.id);
        // Counts what really left a bucket, so a second call with the same rows returns false.
        removed = removed || erased > 0;
    }
    return removed;
}

bool BagController::isKeptInReserve(Int giftCode) {
    return giftCode == BAG_CODE::SEA || giftCode == BAG_CODE::SPY || giftCode == BAG_CODE::OIL;
}

} // namespace sortie
