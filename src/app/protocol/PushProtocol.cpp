#include "app/controller/MarqueeController.h"
#include "app/controller/NoticeController.h"
#include "app/controller/RedPointController.h"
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

const MessageModule MarqueeProtocol{"Marquee", {push(MarqueeController::RecvHandleCallback)}};
const MessageModule NoticeProtocol{"Notice", {push(NoticeController::RecvHandleCallback)}};
const MessageModule RedPointProtocol{"RedPoint", {push(RedPointController::RecvHandleCallback)}};

} // namespace
} // namespace sortie
