/*
 * Carries framed messages both ways over one TCP connection. Arriving bytes gather in a shared
 * buffer; whole frames are cut from it, decoded and handed to the router seam, while outgoing
 * content is encoded and written behind a length word. The socket has to be created by `start` or
 * `connect` before anything can be sent. Whenever the link comes up, the buffer is emptied before
 * the role logs in.
 */
#include "app/network/SocketClient.h"

#include "app/data/PlayerData.h"
#include "app/network/ByteArray2.h"
#include "app/network/Reports.h"
#include "app/network/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/TcpClient.h"

namespace sortie::SocketClient {
namespace {

constexpr int wordBytes = 4;
constexpr int headerBytes = 3 * wordBytes; // message id, feedback, text length
// 16 << 20 is 16,777,216 bytes. A larger length word is taken as a sign that the stream is broken,
// so the client does not wait for such a frame to fill up.
constexpr int maxFrameBytes = 16 << 20;

std::unique_ptr<TcpClient> sock;
ByteArray2 receiveBuffer;
const StateEntry entry{"SocketClient", StateScope::run, close};

// Ties the release to the end of the scope, so it also happens when an exception ends the work
// early.
struct RedrawsHeld {
    RedrawsHeld() { Seams::holdRedraws(); }
    RedrawsHeld(const RedrawsHeld&) = delete;
    ~RedrawsHeld() { Seams::releaseRedraws(); }
};

/// A message as the socket carries it.
struct Frame {
    Int messageId;
    Int feedback;
    std::string text;
};

/// The next whole frame of the buffer, if there is one. Throws when the length words make no sense.
std::optional<Frame> takeFrame() {
    if (receiveBuffer.getAvailable() < wordBytes) return std::nullopt;
    const int length = receiveBuffer.readInt();
    if (length < headerBytes || length > maxFrameBytes) throw std::out_of_range(fmt::format("frame length {}", length));
    // A frame can arrive in pieces. With a length word of 20 and 15 bytes behind it, the word is
    // put back, and the next call reads it again with more bytes present.
    if (receiveBuffer.getAvailable() < length) {
        receiveBuffer.offset(-wordBytes);
        return std::nullopt;
    }
    ByteArray2 frame;
    frame.appendData(receiveBuffer.readBytes(length));
    // Braces evaluate their items from left to right, which keeps the three reads in wire order;
    // the arguments of an ordinary call would not promise that.
    return Frame{frame.readInt(), frame.readInt(), frame.readStringInt()};
}

void dispatch(const Frame& frame) {
    std::string error;
    auto content = Json::parse(Codec::urlDecode(frame.text), &error);
    if (!content.has_value()) {
        G_TRACKBACK(fmt::format("socket message {}: {}", frame.messageId, error));
        return Log::debug("聊天信息出错...");
    }
    const Value serverTime = (*content)["serverTime"];
    content->erase("serverTime");
    Seams::routerS2C(frame.messageId,
                     {{"feedback", frame.feedback}, {"content", *content}, {"serverTime", serverTime}});
}

void receive(std::string_view bytes) {
    const Life connection = sock->life(); // a handler may close the socket
    receiveBuffer.appendData(bytes);
    const RedrawsHeld held; // a flood of pushes redraws the screen once
    try {
        while (connection.alive()) {
            const auto frame = takeFrame();
            if (!frame) break;
            if (!guard([&] { dispatch(*frame); })) Log::debug("聊天信息出错...");
        }
        // Carries over just the unread rest, such as half a frame, so that frames already handled
        // do not pile up in the buffer.
        receiveBuffer = ByteArray2().appendData(receiveBuffer.readStringAll());
    } catch (const std::out_of_range& error) {
        // Nothing after this point can be cut into frames any more.
        G_TRACKBACK(fmt::format("broken socket stream: {}", error.what()));
        sock->reconnect();
    }
}

void onEvent(TcpClient::Event event, std::string_view bytes) {
    if (event == TcpClient::Event::data) receive(bytes);
    if (event != TcpClient::Event::connected) return;
    // Half a frame left from the previous connection would otherwise be read as the head of the
    // new stream.
    receiveBuffer.init();
    Log::debug("SOCKET CONNECTED!");
    Seams::send("Role_Login", {{"uid", PlayerData.uid}, {"sid", PlayerData.sid}});
}

} // namespace

void start(bool stop) {
    // The test below is for the client object, not for a live link: while one exists, a second
    // start changes nothing.
    if (stop)
        close();
    else if (!sock)
        connect();
}

void connect() {
    sock = std::make_unique<TcpClient>(PlayerData.SOCKET_SERVER_IP, static_cast<int>(PlayerData.SOCKET_SERVER_PORT),
                                       onEvent);
    sock->connect();
}

void close() {
    sock.reset();
}

bool connected() {
    return sock && sock->isConnected();
}

bool doSendMsg(const Value& content, Int messageId) {
    if (!connected()) return false;
    // A sent frame has no feedback word: for a text of 6 bytes the body is 4 + 4 + 6 = 14 bytes,
    // and the outer length word says 14.
    ByteArray2 body;
    body.writeInt(static_cast<std::int32_t>(messageId))
        .writeStringInt(Codec::urlEncode(Json::encode(content.orElse(Value::map()))));
    sock->send(ByteArray2().writeStringInt(body.getBuf()).getBuf());
    return true;
}

} // namespace sortie::SocketClient
