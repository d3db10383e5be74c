#pragma once

#include "app/manager/Requests.h"

namespace sortie {

/// A reply as its transport delivered it.
struct Reply {
    const Value& envelope;
    const Value& content;

    /// Whether the reply is a success: the content's own `feedback` decides, and only a content without one leaves it
    /// to the envelope's. So a failure inside a successful envelope is a failure, and a content of 1000 passes in a
    /// socket frame whose word says otherwise. A server may write the code as a text ("1000"), which counts the same.
    bool ok() const {
        const Value& feedback = content["feedback"];
        if (feedback.isAbsent()) return succeeded(envelope);
        return feedback == FEEDBACK_OK || (feedback.isText() && feedback.optInt() == FEEDBACK_OK);
    }
    /// A result of a success's `feedback` and of these fields of the content; the rest stays unseen.
    Value chosen(std::initializer_list<std::string_view> fields = {}) const;
};

enum class Transport {
    http,   ///< a game command
    socket, ///< the chat and push connection
    login,  ///< the login endpoint; the content is the whole body
};

/// What a feature does with one of its messages. Everything but the method has a default.
struct MessageOperations {
    std::string_view method;
    Transport transport = Transport::http;
    /// Builds what goes on the wire from the caller's content. By default that goes unchanged.
    std::function<Value(const Value& content, Int messageId)> request;
    /// Writes the feature's state and returns the result. By default the result is the content. It runs only for a
    /// success, so it never tests for one.
    std::function<Value(const Reply&)> reply;
    /// The controller's handler. It gets the result after the common fields, before the sender does.
    Callback handler;
    /// Gets the content of a refusal, after the error handling: where a button waits for any answer, it is unlocked
    /// here.
    Callback refused;
    /// The message changes nothing on the server, so that one whose reply was lost may simply be sent again. Any other
    /// may have spent or granted something: the player is shown what the server now holds instead, and taps again.
    bool onlyReads = false;
    /// Its reply leaves the open screen's red dots as they are.
    bool keepsRedDots = false;
};

/// A `request` that sends only these fields of the caller's content.
std::function<Value(const Value&, Int)> onlyFields(std::vector<std::string_view> fields);
/// A `request` that sends nothing but the id of the message.
Value onlyMessageId(const Value& content, Int messageId);
/// A `reply` that hands the content to `store` and makes it the result.
std::function<Value(const Reply&)> onSuccess(void (*store)(const Value& content));

/// Registers messages of a feature. See docs/messages.md.
struct MessageModule {
    MessageModule(std::string_view feature, std::initializer_list<MessageOperations> messages);
};

/// Registers what one of the common reply fields does. The router knows their order and when each applies.
struct CommonField {
    CommonField(std::string_view name, std::function<void(const Value& field)> apply);
    CommonField(std::string_view name, std::function<void(const Value& field, const Value& result)> apply);
};

/// Registers the error handling, which gets the content of every refused reply.
struct RefusalHandler {
    explicit RefusalHandler(Callback handleErrorFeedback);
};

/// The router between message names and the transports.
namespace Protocols {

/// The id under which a confirmed payment is routed: the reply of `Recharge_SendOutGoods`.
constexpr Int DELIVERY_REPLY_ID = 14008;

void routerC2S(std::string_view name, const Value& content);
void routerS2C(Int messageId, const Value& envelope);
/// Applies the common fields at the top level of a result, in their fixed order.
void applyCommonFields(const Value& result);

/// The messages of the id table and the common fields that nobody has registered.
std::vector<std::string> unregistered();

} // namespace Protocols
} // namespace sortie
