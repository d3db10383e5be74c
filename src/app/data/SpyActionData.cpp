/*
 * Holds the shared SpyActionData object, registers its coins as a currency and reads the server's
 * record of a stage.
 */
#include "app/data/SpyActionData.h"

#include "app/data/Currencies.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

SpyActionState SpyActionData;

namespace {
const StateEntry entry{"SpyActionData", SpyActionData};
const CurrencyHolder coins{"spyActionCoin", SpyActionData.spyActionCoin};
} // namespace

SpyActionState::Stage SpyActionState::Stage::from(const Value& record) {
    // The outer "question" holds the quiz, and the inner one is its list of answer columns, whose
    // order is kept.
    const Value& quiz = record["question"];
    std::vector<std::string> answerColumns;
    for (const Value& column : quiz["question"]) answerColumns.push_back(column.toText());
    // A record without a type counts as TYPE_FAIL, since 0 is none of the outcomes.
    return {.map = record["map"].toInt(),
            .option = record["option"].toInt(),
            .type = record["type"].toInt(TYPE_FAIL),
            .realOption = record["realOption"].toInt(),
            .questionNum = quiz["questionNum"].toInt(),
            .question = std::move(answerColumns)};
}

} // namespace sortie
