#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// One HTTP request, as the client hands it to the transport.
struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, otherwise a GET.
    std::optional<std::string> body;
    /// Whole lines, as "Range: bytes=100-".
    std::vector<std::string> headers;
    /// Sent as Accept-Encoding when not empty; such replies are inflated.
    std::string acceptEncoding;
    /// Takes the body piece by piece as it arrives, instead of `HttpResponse::body`. False gives the transfer up.
    std::function<bool(int status, std::string_view bytes)> onChunk;
};

/// What came back for an `HttpRequest`.
struct HttpResponse {
    /// 0 when the exchange broke off or never began; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    bool ok() const { return status >= 200 && status < 300; }
};

/// What carries the bytes: the system's network, or a stand-in in tests. Nothing in it blocks.
class NetBackend {
public:
    /// One HTTP exchange; destroying it cancels it.
    struct Transfer {
        virtual ~Transfer() = default;
        /// The response, once it is whole.
        virtual std::optional<HttpResponse> poll() = 0;
    };

    /// One TCP connection; destroying it closes it.
    struct Stream {
        enum class State { connecting, open, broken };
        virtual ~Stream() = default;
        /// Moves bytes both ways, and appends those that came in.
        virtual State poll(std::string& received) = 0;
        virtual void send(std::string_view bytes) = 0;
    };

    virtual ~NetBackend() = default;
    virtual std::unique_ptr<Transfer> start(HttpRequest request) = 0;
    virtual std::unique_ptr<Stream> connect(const std::string& host, int port) = 0;
};

namespace Net {

/// Sends a request. The callback runs exactly once, in a later `poll`, unless the owner's life ends first, which
/// cancels the request.
void send(HttpRequest request, Life owner = {}, std::function<void(const HttpResponse&)> onDone = {});
/// Runs a callback in the next `poll`.
void defer(Life owner, std::function<void()> callback);
/// Delivers whatever has happened. The frame loop calls this with the real seconds that have passed.
void poll(double seconds);
/// Calls a listener in every `poll` for as long as its owner lives.
void onPoll(Life owner, std::function<void(double seconds)> listener);
/// Whether any request is still under way.
bool busy();

NetBackend& backend();
/// Cancels all requests and replaces the backend; null brings the system's back.
void setBackend(std::shared_ptr<NetBackend> backend);

} // namespace Net
} // namespace sortie
