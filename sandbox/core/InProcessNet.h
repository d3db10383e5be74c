#pragma once

#include "engine/io/Net.h"
#include "sandbox/core/Server.h"

namespace sortie::sandbox {

/// A network that leads to a private sandbox in the same process. The bytes are those of the real wire; only the
/// sockets are missing, so that tests and journeys run in virtual time.
class InProcessNet final : public NetBackend, public Owner {
public:
    /// How one exchange goes wrong.
    struct Fault {
        int delayFrames = 0;
        /// The request is served, but its reply never comes.
        bool silent = false;
        /// Changes the reply on its way.
        std::function<void(HttpResponse&)> mangle;
        /// The servers never see the request, and the mangled reply stands in for theirs.
        bool unserved = false;
        /// Above 0, a body taken piece by piece comes at so many bytes a frame.
        double bytesPerFrame = 0;
    };

    /// Makes one and puts it in place of the system's network.
    static std::shared_ptr<InProcessNet> install();

    Server& server() { return _server; }
    /// While the sandbox is stopped nothing connects, and open connections break.
    void setRunning(bool running) { _running = running; }

    /// Asked as each request is sent.
    std::function<Fault(const HttpRequest&)> faults;
    /// The real time that the sandbox has spent answering so far, which a benchmark tells apart from the client's.
    double answeringMilliseconds = 0;
    /// Every request that was sent, oldest first, while `recording`.
    std::vector<HttpRequest> requests;
    bool recording = false;

    std::unique_ptr<Transfer> start(HttpRequest request) override;
    std::unique_ptr<Stream> connect(const std::string& host, int port) override;

private:
    class LocalStream;
    HttpResponse exchange(const HttpRequest& request);

    Server _server{{}};
    bool _running = true;
};

} // namespace sortie::sandbox
