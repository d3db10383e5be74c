/*
 * Fetches three rankings through one callback, which parses the reply and also hands it on
 * unchanged.
 */
#include "app/data/ChartsData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

Value RankCallback(const Reply& reply) {
    // The three rankings share this one place, so the reply that comes last replaces the chart
    // before it.
    ChartsData.tChatsData = ChartsList::from(reply.content);
    return reply.content;
}

const MessageModule ChartsProtocol{"Charts",
                                   {
                                       {.method = "Rank1", .reply = RankCallback, .onlyReads = true},
                                       {.method = "Rank2", .reply = RankCallback, .onlyReads = true},
                                       {.method = "Rank3", .reply = RankCallback, .onlyReads = true},
                                   }};

} // namespace
} // namespace sortie
