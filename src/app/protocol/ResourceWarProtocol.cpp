/*
 * Copies the replies to the two ResourceWar messages into ResourceWarData: a fight replaces the
 * one war that it names by type, a sweep hands over the whole list.
 */
#include "app/data/ResourceWarData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

void FightCallback(const Value& content) {
    // The test is on the optional and not on its number, so a type of 0 counts too.
    if (const auto kind = content["type"].optInt(); kind && content.has("resourceWar"))
        ResourceWarData.resourceWars[*kind] = ResourceWarData.initResourceWar(content["resourceWar"]);
    ResourceWarData.isHintFree = content["isHintFree"].toInt();
}

void SweepCallback(const Value& content) {
    ResourceWarData.initResourceWarList(content["resourceWars"]);
}

const MessageModule ResourceWarProtocol{"ResourceWar",
                                        {
                                            {.method = "Fight", .reply = onSuccess(FightCallback)},
                                            {.method = "Sweep", .reply = onSuccess(SweepCallback)},
                                        }};

} // namespace
} // namespace sortie
