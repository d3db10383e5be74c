#include "app/manager/Protocols.h"

namespace sortie {
namespace {

/// A push has its feedback in the frame; its handler finds it in the content.
Value RecvHandleCallback(const Reply& reply) {
    Value result = reply.content;
    return result.set("feedback", reply.envelope["feedback"]);
}

MessageOperations push(Callback handler) {
    return {.method = "RecvHandle",
            .transport = Transport::socket,
            .reply = RecvHandleCallback,
            .handler = std::move(handler)};
}

const MessageModule MarqueeProtocol{"Marquee", {push({})}};   // pending: MarqueeController::RecvHandleCallback
const MessageModule NoticeProtocol{"Notice", {push({})}};     // pending: NoticeController::RecvHandleCallback
const MessageModule RedPointProtocol{"RedPoint", {push({})}}; // pending: RedPointController::RecvHandleCallback

} // namespace
} // namespace sortie
