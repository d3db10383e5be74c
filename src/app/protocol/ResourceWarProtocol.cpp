#include "app/data/ResourceWarData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

Value FightCallback(const Reply& reply) {
    const Value& content = reply.content;
    if (!reply.ok()) return content;
    if (const auto kind = content["type"].optInt(); kind && content.has("resourceWar"))
        ResourceWarData.resourceWars[*kind] = ResourceWarData.initResourceWar(content["resourceWar"]);
    ResourceWarData.isHintFree = content["isHintFree"].toInt();
    return content;
}

Value SweepCallback(const Reply& reply) {
    if (reply.ok()) ResourceWarData.initResourceWarList(reply.content["resourceWars"]);
    return reply.content;
}

const MessageModule ResourceWarProtocol{"ResourceWar",
                                        {
                                            {.method = "Fight", .reply = FightCallback},
                                            {.method = "Sweep", .reply = SweepCallback},
                                        }};

} // namespace
} // namespace sortie
