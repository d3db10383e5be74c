/*
 * Replaces the network with direct calls into a server that lives in the same object. A request is
 * answered as soon as it starts; the transfer then only holds the finished response and releases
 * it over later polls, as its fault says. Sockets work alike: sending feeds a session at once, and
 * its output waits for the next poll. Both paths add their answering time to one total and depend
 * on the running flag.
 */
#include "sandbox/core/InProcessNet.h"

#include "engine/core/Strings.h"
#include "sandbox/core/Session.h"

#include <chrono>

namespace sortie::sandbox {
namespace {

// "Range: bytes=400-" gives 400. Whatever follows the dash is ignored, so a range always runs to
// the end of the body.
std::optional<Int> rangeStart(const HttpRequest& request) {
    constexpr std::string_view prefix = "Range: bytes=";
    for (const std::string& header : request.headers)
        if (header.starts_with(prefix))
            return Strings::toInt(Strings::split(header.substr(prefix.size()), "-").front());
    return std::nullopt;
}

/// Adds the real time of its life to a total.
class Stopwatch {
public:
    explicit Stopwatch(double& milliseconds) : _total(milliseconds) {}
    ~Stopwatch() { _total += std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    // The total is held by reference and must outlive the stopwatch.
    double& _total;
    Clock::time_point _start = Clock::now();
};

/// An HTTP exchange answered by the sandbox in the same process, with the fault that the test chose.
class LocalTransfer final : public NetBackend::Transfer {
public:
    LocalTransfer(HttpRequest request, HttpResponse response, InProcessNet::Fault fault)
        : _request(std::move(request)), _response(std::move(response)), _fault(std::move(fault)) {}

    std::optional<HttpResponse> poll() override {
        // A delay of 2 gives two empty polls and the response on the third.
        if (_fault.silent || _fault.delayFrames-- > 0) return std::nullopt;
        if (_fault.bytesPerFrame > 0 && _request.onChunk) return trickle();
        // A mangled reply may break off: its receiver then has the bytes so far, under the status they came with.
        const int status = _response.status;
        if (_fault.mangle) _fault.mangle(_response);
        // The whole body goes out as one chunk and is emptied by the exchange, so the response
        // returned afterwards does not deliver it twice. A receiver that returns false ends the
        // transfer with an error.
        if (_request.onChunk && !_response.body.empty() &&
            !_request.onChunk(_response.status ? _response.status : status, std::exchange(_response.body, {})))
            return HttpResponse{.error = "given up by the receiver"};
        return _response;
    }

private:
    std::optional<HttpResponse> trickle() {
        // Fractions carry over: at 2.5 bytes a frame the first poll hands over 2 and keeps 0.5,
        // and the second hands over 3. Below one byte a frame, some polls deliver nothing.
        _allowance += _fault.bytesPerFrame;
        const auto count = std::min(_response.body.size(), static_cast<std::size_t>(_allowance));
        _allowance -= static_cast<double>(count);
        if (count > 0 && !_request.onChunk(_response.status, std::string_view(_response.body).substr(0, count)))
            return HttpResponse{.error = "given up by the receiver"};
        _response.body.erase(0, count);
        // The response itself comes only when the body has run out, so it ends the transfer with
        // an empty body.
        if (!_response.body.empty()) return std::nullopt;
        return _response;
    }

    HttpRequest _request;
    HttpResponse _response;
    InProcessNet::Fault _fault;
    double _allowance = 0;
};

} // namespace

/// A socket to the sandbox in the same process.
class InProcessNet::LocalStream final : public Stream {
public:
    LocalStream(InProcessNet& net, bool reachable) : _net(net), _session(net._server), _broken(!reachable) {}

    State poll(std::string& received) override {
        if (!isOpen()) return State::broken;
        received += _session.takeOutput();
        return State::open;
    }

    void send(std::string_view bytes) override {
        if (!isOpen()) {
            // Marks the stream for good: it stays broken even when the sandbox runs again.
            _broken = true;
            return;
        }
        const Stopwatch answering(_net->answeringMilliseconds);
        _broken = !_session.receive(bytes);
    }

private:
    // The handle is tested before use, since the net may be gone while a client still holds its
    // stream.
    bool isOpen() const { return !_broken && _net && _net->_running; }

    Handle<InProcessNet> _net;
    Session _session;
    bool _broken;
};

std::shared_ptr<InProcessNet> InProcessNet::install() {
    auto net = std::make_shared<InProcessNet>();
    Net::setBackend(net);
    return net;
}

std::unique_ptr<NetBackend::Transfer> InProcessNet::start(HttpRequest request) {
    if (recording) requests.push_back(request);
    // Asked before serving, and before the request is moved into the transfer.
    Fault fault = faults ? faults(request) : Fault{};
    HttpResponse response{.status = 200};
    if (!fault.unserved) {
        const Stopwatch answering(answeringMilliseconds);
        // The server's state changes now, however late the reply is or if it never arrives.
        response = exchange(request);
    }
    return std::make_unique<LocalTransfer>(std::move(request), std::move(response), std::move(fault));
}

std::unique_ptr<NetBackend::Stream> InProcessNet::connect(const std::string&, int port) {
    // The host is ignored. A wrong port still yields a stream, one that reports itself broken from
    // its first poll.
    return std::make_unique<LocalStream>(*this, port == _server.options().socketPort);
}

HttpResponse InProcessNet::exchange(const HttpRequest& request) {
    const std::string root = _server.rootUrl();
    if (!_running || !request.url.starts_with(root)) return {.error = "Couldn't connect to server"};

    WebReply reply =
        _server.serve(WebRequest::forTarget(request.url.substr(root.size() - 1), request.body.value_or("")));
    if (const auto start = rangeStart(request); start && reply.status == 200) {
        // For a body of 1000 bytes, a start of 400 gives status 206 with the last 600, and a start
        // of 1000 gives 416. The test also keeps substr within the body.
        if (*start >= std::ssize(reply.body)) return {.status = 416};
        return {.status = 206, .body = reply.body.substr(*start)};
    }
    return {.status = reply.status, .body = std::move(reply.body)};
}

} // namespace sortie::sandbox
