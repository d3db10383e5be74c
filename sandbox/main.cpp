// The sandbox as a program: HTTP and the framed socket on loopback.

#include "app/sdk/Deployment.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "sandbox/core/Session.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <csignal>
#include <list>
#include <mutex>
#include <poll.h>
#include <thread>

namespace sortie::sandbox {
namespace {

constexpr int requestWaitSeconds = 30;

// A typed user id has no password, so nothing but this machine may connect.
constexpr const char* loopback = "127.0.0.1";
constexpr int pollMs = 20;

volatile std::sig_atomic_t stopRequested = 0;

/// A socket that is closed with its object.
struct Descriptor {
    explicit Descriptor(int descriptor) : number(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }
    int number;
};

/// Accepts the clients' socket connections and moves bytes between them and their sessions.
class SocketListener {
public:
    /// Listens on the preferred port, or on any free one; the login reply tells the client which.
    explicit SocketListener(int preferredPort) {
        const int on = 1;
        setsockopt(_socket.number, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if ((!bindTo(preferredPort) && !bindTo(0)) || listen(_socket.number, SOMAXCONN) != 0)
            throw std::runtime_error("cannot open the chat socket");
    }

    int port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(_socket.number, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    void serve(Server& server) {
        for (int accepted; (accepted = accept4(_socket.number, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;)
            _clients.emplace_back(accepted, server);
        _clients.remove_if([](Client& client) { return !client.exchangeBytes(); });
    }

private:
    struct Client {
        Client(int descriptor, Server& server) : socket(descriptor), session(server) {}

        bool exchangeBytes() {
            char buffer[16384];
            const ssize_t count = recv(socket.number, buffer, sizeof buffer, 0);
            if (count == 0 || (count < 0 && errno != EAGAIN)) return false;
            if (count > 0 && !session.receive({buffer, static_cast<std::size_t>(count)})) return false;
            unsent += session.takeOutput();
            if (unsent.empty()) return true;
            const ssize_t sent = send(socket.number, unsent.data(), unsent.size(), MSG_NOSIGNAL);
            if (sent > 0) unsent.erase(0, sent);
            return sent >= 0 || errno == EAGAIN;
        }

        Descriptor socket;
        Session session;
        std::string unsent;
    };

    bool bindTo(int port) {
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        return bind(_socket.number, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    Descriptor _socket{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    std::list<Client> _clients;
};

int bindHttp(httplib::Server& http, int port) {
    // The library's default would let two sandboxes share a port, each seeing half of the requests.
    http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // One request a connection, so that no idle one delays the shutdown. The wait for that request is long, because a
    // client that connects just before a slow frame sends it only afterwards.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(requestWaitSeconds);
    const int bound = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("port {} is taken; is another sandbox running?", port));
    return bound;
}

void route(httplib::Server& http, Server& server, std::mutex& turn) {
    const auto respond = [&](const httplib::Request& request, httplib::Response& response, std::string body) {
        const std::lock_guard lock(turn);
        const WebReply reply = server.serve(WebRequest::forTarget(request.target, std::move(body)));
        if (reply.status != 200) response.status = reply.status; // left unset, it becomes 206 for a range
        response.set_content(reply.body, reply.contentType);
    };
    http.Get(".*",
             [=](const httplib::Request& request, httplib::Response& response) { respond(request, response, {}); });
    // Read by hand, because the library refuses long form bodies.
    http.Post(".*", [=](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty() || count == 0; });
        respond(request, response, std::move(body));
    });
}

void run(Server::Options options, const std::string& startTime) {
    httplib::Server http;
    options.port = bindHttp(http, options.port);
    SocketListener sockets(options.port + 1);
    options.socketPort = sockets.port();

    Server server(options);
    if (!startTime.empty()) {
        const auto time = Time::parseIso(startTime);
        if (!time) throw std::runtime_error("--time takes a time like 2026-03-01T08:30");
        server.setNow(*time);
    }

    std::mutex turn;
    route(http, server, turn);
    std::jthread httpThread([&] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
    fmt::print("Sandbox listening on {}\n", server.rootUrl());
    std::fflush(stdout);

    while (!stopRequested) {
        poll(nullptr, 0, pollMs);
        const std::lock_guard lock(turn);
        sockets.serve(server);
    }
    http.stop();
}

} // namespace
} // namespace sortie::sandbox

int main(int argc, char** argv) try {
    using namespace sortie;
    sandbox::Server::Options options;
    std::string startTime, settingsFile;
    CLI::App app("A local stand-in for Sortie's servers.");
    app.add_option("--port", options.port, "The HTTP port; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--state", options.stateFile, "Where accounts are saved (default: the user's data folder)");
    app.add_option("--time", startTime, "The clock at start, like 2026-03-01T08:30");
    app.add_option("--settings", settingsFile, "A JSON file laid over the shipped settings");
    CLI11_PARSE(app, argc, argv);

    Files::init(options.stateFile.empty() ? "" : std::filesystem::absolute(options.stateFile).parent_path().string());
    if (options.stateFile.empty()) options.stateFile = Files::writableFolder() + "sandbox.json";
    if (!settingsFile.empty())
        if (const auto error = Deployment::loadFile(settingsFile)) throw std::runtime_error(*error);

    for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { sandbox::stopRequested = 1; });
    sandbox::run(options, startTime);
} catch (const std::exception& error) {
    fmt::print(stderr, "sortie-sandbox: {}\n", error.what());
    return 1;
}
