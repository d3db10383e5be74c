#pragma once

#include "engine/io/Net.h"

namespace sortie {

/// A TCP connection that keeps itself up: it tries again after every failure or loss, until it is closed.
/// A listener may close or destroy the client.
class TcpClient : public Owner {
public:
    enum class Event {
        connected,
        data,
        close,          ///< the connection has ended, by `close` or by loss
        closed,         ///< follows `close` when it was lost
        connectFailure, ///< refused, or not made in time
    };
    using Listener = std::function<void(Event event, std::string_view bytes)>;

    static constexpr double pollSeconds = 0.1;
    static constexpr double connectLimitSeconds = 3;
    static constexpr double reconnectSeconds = 5;

    TcpClient(std::string host, int port, Listener listener);

    void connect();
    void close();
    /// Gives the connection up as if it were lost, and tries again after the usual wait.
    void reconnect();
    bool isConnected() const { return _phase == Phase::connected; }
    /// Dropped while not connected.
    void send(std::string_view bytes);

private:
    enum class Phase { idle, connecting, connected, waiting };

    void update(double seconds);
    void pollStream();
    void enter(Phase phase);
    /// False when the listener has closed or destroyed the client.
    bool notify(Event event, std::string_view bytes = {});

    std::string _host;
    int _port;
    Listener _listener;
    std::unique_ptr<NetBackend::Stream> _stream;
    Phase _phase = Phase::idle;
    double _phaseSeconds = 0;
    double _sincePoll = 0;
};

} // namespace sortie
