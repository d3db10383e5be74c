/*
 * Decodes each text and keeps those that yield a map; anything else is dropped before the records
 * are sorted by time.
 */
#include "app/controller/SortController.h"

#include "engine/core/Json.h"

namespace sortie::SortController {

std::vector<Value> competeStageHistorySortTable(const Value& jsonTexts) {
    std::vector<Value> records;
    for (const Value& text : jsonTexts) {
        if (Value record = Json::decode(text.text()); record.isMap()) records.push_back(std::move(record));
    }
    Sort::by(records, SortOrder{desc("time")});
    return records;
}

} // namespace sortie::SortController
