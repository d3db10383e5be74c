/*
 * Brings the local runes in line with the rune replies. PutOn, Upgrade, Compose and PlaceBag
 * rebuild them from `books`, the two draws hand over `bookList`, and PutOnAll moves the listed
 * runes one by one. `updateBooks` is registered as a common field besides, apart from the module's
 * own callbacks.
 */
#include "app/controller/PlayerController.h"
#include "app/controller/RuneController.h"
#include "app/manager/Protocols.h"

// Runes, which the server calls books.
namespace sortie {
namespace {

Value rebuildRunes(const Reply& reply) {
    RuneController::rebuild(reply.content["books"]);
    return reply.content;
}

Value PutOnAllCallback(const Reply& reply) {
    // The loop reads the chosen fields and not the content, so `onBooks` has to stay among these
    // names.
    const Value result = reply.chosen({"updatePlaneList", "onBooks", "force"});
    for (const Value& record : result["onBooks"]) {
        const Rune rune = Rune::from(record);
        RuneController::updatePutOnPlaceLocalDataById(rune.id, rune.place, rune.planeId);
    }
    return result;
}

Value TakeOffCallback(const Reply& reply) {
    return reply.chosen({"updatePlane", "offBook", "force"});
}

Value DleverDrawCallback(const Reply& reply) {
    RuneController::updateRuneList(reply.content["bookList"]);
    return reply.content;
}

Value DrawCallback(const Reply& reply) {
    // The number of draws is updated only if the reply has one; the runes then take the same path
    // as for DleverDraw.
    if (const auto draws = reply.content["bookDrawNum"].optInt()) PlayerController::updateBookDrawNum(*draws);
    return DleverDrawCallback(reply);
}

const MessageModule RuneProtocol{
    "Rune",
    {
        {.method = "PutOn", .reply = rebuildRunes},
        {.method = "PutOnAll", .reply = PutOnAllCallback},
        {.method = "TakeOff", .reply = TakeOffCallback},
        {.method = "TakeOffAll", .reply = [](const Reply& reply) { return reply.chosen(); }},
        {.method = "Upgrade", .reply = rebuildRunes},
        {.method = "Draw", .reply = DrawCallback},
        {.method = "DleverDraw", .reply = DleverDrawCallback},
        {.method = "Compose", .reply = rebuildRunes},
        {.method = "PlaceBag", .reply = rebuildRunes},
    }};

const CommonField updateBooks{"updateBooks", RuneController::updateBooks};

} // namespace
} // namespace sortie
