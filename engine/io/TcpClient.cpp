/*
 * Runs a connection as a small state machine, moved on by the network's poll. Connecting leads to
 * connected or waiting, a loss leads to waiting, and waiting leads back to connecting; close leads
 * to idle from anywhere. A stream exists while connecting or connected. The phase changes before
 * the listener is told, so the listener may call back into the client.
 */
#include "engine/io/TcpClient.h"

#include "engine/core/Log.h"

namespace sortie {
namespace {

// Added frame times can end a hair below a limit, which would cost one more frame.
constexpr double roundingSlack = 1e-6;

} // namespace

TcpClient::TcpClient(std::string host, int port, Listener listener)
    : _host(std::move(host)), _port(port), _listener(std::move(listener)) {
    Net::onPoll(*this, [this](double seconds) { update(seconds); });
}

void TcpClient::connect() {
    _stream = Net::backend().connect(_host, _port);
    enter(Phase::connecting);
}

void TcpClient::close() {
    const bool wasConnected = isConnected();
    enter(Phase::idle);
    if (wasConnected) notify(Event::close);
}

void TcpClient::reconnect() {
    // The listener may close the client on the first event; the second is then left out.
    enter(Phase::waiting);
    if (notify(Event::close)) notify(Event::closed);
}

void TcpClient::send(std::string_view bytes) {
    if (isConnected()) _stream->send(bytes);
}

void TcpClient::update(double seconds) {
    _phaseSeconds += seconds;
    _sincePoll += seconds;
    if (_sincePoll + roundingSlack < pollSeconds) return;
    _sincePoll = 0;
    if (_stream)
        pollStream();
    else if (_phase == Phase::waiting && _phaseSeconds + roundingSlack >= reconnectSeconds)
        connect();
}

void TcpClient::pollStream() {
    using State = NetBackend::Stream::State;
    std::string received;
    const State state = _stream->poll(received);

    if (_phase == Phase::connecting) {
        if (state == State::connecting && _phaseSeconds + roundingSlack < connectLimitSeconds) return;
        enter(state == State::open ? Phase::connected : Phase::waiting);
        // After false the client may be gone, so no member may be touched. The second test covers
        // a listener that called reconnect.
        if (!notify(isConnected() ? Event::connected : Event::connectFailure) || !isConnected()) return;
    }
    if (!received.empty() && !notify(Event::data, received)) return;
    // Comes after the data, so the last bytes arrive before the close event.
    if (state == State::broken && isConnected()) reconnect();
}

void TcpClient::enter(Phase phase) {
    _phase = phase;
    _phaseSeconds = 0;
    if (phase == Phase::idle || phase == Phase::waiting) _stream.reset();
}

bool TcpClient::notify(Event event, std::string_view bytes) {
    const Life self = life();
    // The listener is copied because it may destroy the client, and itself with it, while it runs.
    guard([&, listener = _listener] { listener(event, bytes); });
    return self.alive() && _phase != Phase::idle;
}

} // namespace sortie
