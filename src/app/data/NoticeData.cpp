/*
 * Holds the state of the event notices, registers it and reads single notices.
 */
#include "app/data/NoticeData.h"

#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

NoticeState NoticeData;

namespace {
const StateEntry entry{"NoticeData", NoticeData};
}

// Decodes the sender's name once, here, so it must not be decoded again; `params` is kept as it
// came.
EventNotice EventNotice::from(const Value& record) {
    return {.rangeType = record["rangeType"].toInt(),
            .eventCode = record["eventCode"].toInt(),
            .fromId = record["fromId"].toText(),
            .fromName = Codec::urlDecode(record["fromName"].toText()),
            .params = record["params"],
            .time = record["time"].toInt()};
}

} // namespace sortie
