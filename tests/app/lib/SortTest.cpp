/*
 * Sorts small lists with the orders of SortController and compares the result, covering ties,
 * digit texts, missing fields and keys worked out by the caller.
 */
#include "app/controller/SortController.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

std::vector<Int> sortedIds(std::string_view json, const SortOrder& order) {
    const Value list = Json::decode(json);
    std::vector<Value> records(list.begin(), list.end());
    Sort::by(records, order);
    std::vector<Int> ids;
    for (const Value& record : records) ids.push_back(record["id"].toInt());
    return ids;
}

TEST(Sort, LaterKeysBreakTiesAndEqualEntriesKeepTheirOrder) {
    // Lower grade goes first, which leaves 1 last. Higher code then puts 3 in front, and lower lv
    // puts 4 and 5 before 2. Those two tie on all keys and stay in input order.
    EXPECT_EQ(sortedIds(R"([{"id":1,"grade":4,"code":7,"lv":1}, {"id":2,"grade":3,"code":7,"lv":9},
                            {"id":3,"grade":3,"code":8,"lv":9}, {"id":4,"grade":3,"code":7,"lv":2},
                            {"id":5,"grade":3,"code":7,"lv":2}])",
                        SortController::fittingChooseSortTable),
              (std::vector<Int>{3, 4, 5, 2, 1}));
}

TEST(Sort, ReadsPathsDigitTextsAndMissingFlags) {
    // By number 9 goes before 10, where text order would put "10" first.
    EXPECT_EQ(sortedIds(R"([{"id":1,"localData":{"id":"10"}}, {"id":2,"localData":{"id":"9"}}])",
                        SortController::actDiscountSortTable),
              (std::vector<Int>{2, 1}));
    // The robot goes last despite its force of 9. Entry 2 has no flag and counts as no robot, so
    // force alone places it after 3.
    EXPECT_EQ(
        sortedIds(R"([{"id":1,"isRobot":true,"force":9}, {"id":2,"force":1}, {"id":3,"isRobot":false,"force":5}])",
                  SortController::raiderPlayerListSortList),
        (std::vector<Int>{3, 2, 1}));
}

TEST(Sort, TakesKeysThatTheCallerWorksOut) {
    std::vector<Int> stages{1, 2, 3, 4, 5};
    // Stages above 3 are marked ahead, so 4 and 5 lead and the rest follow in rising order.
    Sort::by(stages, SortController::spyActionRewardSortTable, [](Int stage) {
        return Value{{"isAhead", stage > 3}, {"stage", stage}};
    });
    EXPECT_EQ(stages, (std::vector<Int>{4, 5, 1, 2, 3}));
    Sort::by(stages, SortController::pokedexSortList);
    EXPECT_EQ(stages, (std::vector<Int>{5, 4, 3, 2, 1}));
}

TEST(Sort, TournamentHistoryIsDecodedAndSkipsBrokenEntries) {
    // The lone brace does not decode and is dropped; the later time comes first.
    const auto history =
        SortController::competeStageHistorySortTable(Value::list({R"({"time":1})", "{", R"({"time":2})"}));
    EXPECT_EQ(history, (std::vector<Value>{{{"time", 2}}, {{"time", 1}}}));
}

} // namespace
} // namespace sortie
