/*
 * Runs HTTP exchanges and raw connections side by side on one libcurl multi handle, without a
 * thread of its own. Work is done when a job starts or an unfinished one is asked for its outcome,
 * and each such step moves all the jobs on. Finished jobs get their result through a pointer
 * stored in their easy handle. Jobs share ownership of the multi handle, so it outlives the
 * backend while one of them remains.
 */
#include "engine/io/SystemNet.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <cstdlib>
#include <utility>

namespace sortie {
namespace {

constexpr long connectTimeoutSeconds = 15;
// Limits silence, not the whole transfer, so a long download may go on while bytes arrive.
constexpr long stalledTimeoutSeconds = 60;
constexpr long maxRedirects = 5;
// 64 MiB, or 67108864 bytes, held at one time.
constexpr std::size_t maxBodyBytes = 64 << 20;

/// The multi handle that drives all transfers and connection attempts.
class CurlMulti {
public:
    CurlMulti() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    CurlMulti(const CurlMulti&) = delete;
    ~CurlMulti() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    CURLM* get() const { return _multi; }

    /// Does the pending work, and gives each finished handle its outcome.
    void perform() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            void* outcome = nullptr;
            // The pointer is the one that CurlJob's constructor stored, so the result lands in
            // that job whichever job called perform.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &outcome);
            *static_cast<std::optional<CURLcode>*>(outcome) = message->data.result;
        }
    }

private:
    CURLM* _multi;
};

/// An easy handle that belongs to the multi handle for as long as it lives.
class CurlJob {
public:
    CurlJob(std::shared_ptr<CurlMulti> multi, const std::string& url) : _multi(std::move(multi)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PRIVATE, &_outcome);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    }
    // libcurl holds the address of _outcome, so a job must stay where it was made.
    CurlJob(const CurlJob&) = delete;
    ~CurlJob() {
        // libcurl wants the easy handle taken out of the multi handle before it is cleaned up.
        // _multi is released after this body, so it is still there.
        curl_multi_remove_handle(_multi->get(), _easy);
        curl_easy_cleanup(_easy);
    }

    CURL* get() const { return _easy; }
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }
    void start() {
        curl_multi_add_handle(_multi->get(), _easy);
        _multi->perform();
    }
    std::optional<CURLcode> outcome() {
        // Once the outcome is known it stays, and asking again does no more work.
        if (!_outcome) _multi->perform();
        return _outcome;
    }

private:
    std::shared_ptr<CurlMulti> _multi;
    CURL* _easy = curl_easy_init();
    std::optional<CURLcode> _outcome;
};

/// One HTTP exchange of libcurl's multi interface.
class CurlTransfer final : public NetBackend::Transfer {
public:
    CurlTransfer(std::shared_ptr<CurlMulti> multi, HttpRequest request)
        : _request(std::move(request)), _job(std::move(multi), _request.url) {
        _request.headers.emplace_back("Expect:"); // or a large body would wait for the server's permission
        for (const std::string& header : _request.headers)
            _headers.reset(curl_slist_append(_headers.release(), header.c_str()));
        _job.set(CURLOPT_HTTPHEADER, _headers.get());
        // libcurl copies strings such as this one, but not the header list or the request body,
        // which have to stay alive in their members.
        _job.set(CURLOPT_NOPROXY, noProxyList().c_str());
        // With a body, a redirect is not followed and its response is handed to the caller.
        _job.set(CURLOPT_FOLLOWLOCATION, _request.body ? 0L : 1L);
        // A request that began with https is not redirected to plain http.
        _job.set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        _job.set(CURLOPT_MAXREDIRS, maxRedirects);
        _job.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        _job.set(CURLOPT_LOW_SPEED_TIME, stalledTimeoutSeconds);
        _job.set(CURLOPT_WRITEFUNCTION, &CurlTransfer::collect);
        _job.set(CURLOPT_WRITEDATA, this);
        // An empty string would ask libcurl for every encoding it knows, so the option is left
        // unset instead.
        if (!_request.acceptEncoding.empty()) _job.set(CURLOPT_ACCEPT_ENCODING, _request.acceptEncoding.c_str());
        if (_request.body) {
            // With the size given, the body may contain zero bytes.
            _job.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
            _job.set(CURLOPT_POSTFIELDS, _request.body->data());
        }
        _job.start();
    }

    std::optional<HttpResponse> poll() override {
        const auto outcome = _job.outcome();
        // Hands over what has gathered, even when the transfer has just ended or failed, so the
        // last chunk comes before the outcome. It runs outside libcurl's callbacks, from which the
        // multi handle must not be driven. With a receiver, the final response has an empty body.
        if (_request.onChunk && !_body.empty() && !_request.onChunk(status(), std::exchange(_body, {})))
            return HttpResponse{.error = "given up by the receiver"};
        if (!outcome) return std::nullopt;
        if (*outcome != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(*outcome)};
        return HttpResponse{.status = status(), .body = std::move(_body)};
    }

private:
    /// A proxy could not reach this machine's own servers.
    static std::string noProxyList() {
        const char* configured = std::getenv("no_proxy");
        // Setting the option makes libcurl ignore the variable, so its list is added here.
        return std::string("localhost,127.0.0.1,") + (configured ? configured : "");
    }

    static std::size_t collect(char* bytes, std::size_t, std::size_t count, void* self) {
        std::string& body = static_cast<CurlTransfer*>(self)->_body;
        // Returning fewer bytes than were given makes libcurl fail the transfer. The count is
        // taken after decoding, so a small compressed response can reach the limit too.
        if (body.size() + count > maxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    int status() const {
        // Stays 0 until a response has come.
        long code = 0;
        curl_easy_getinfo(_job.get(), CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }

    HttpRequest _request;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::string _body;
    // Declared last so that it is destroyed first: libcurl lets go of the request, headers and
    // body before they are freed.
    CurlJob _job;
};

/// A raw connection. libcurl makes it, because it looks names up without blocking.
class CurlStream final : public NetBackend::Stream {
public:
    CurlStream(std::shared_ptr<CurlMulti> multi, const std::string& host, int port)
        : _job(std::move(multi),
               fmt::format(fmt::runtime(isIpv6(host) ? "http://[{}]:{}" : "http://{}:{}"), host, port)) {
        _job.set(CURLOPT_CONNECT_ONLY, 1L);
        // An empty text turns off proxies, those of the environment included.
        _job.set(CURLOPT_PROXY, "");
        _job.start();
    }

    State poll(std::string& received) override {
        const auto outcome = _job.outcome();
        if (!outcome) return State::connecting;
        // Bytes read before the connection broke are still in received, so the caller should use
        // them whatever the state.
        return *outcome == CURLE_OK && flush() && receive(received) ? State::open : State::broken;
    }

    void send(std::string_view bytes) override {
        _unsent += bytes;
        // The result is not needed: what was not taken stays in _unsent, and the next poll tries
        // again and reports a failure.
        flush();
    }

private:
    static bool isIpv6(const std::string& host) { return host.find(':') != host.npos; }

    bool flush() {
        if (_unsent.empty()) return true;
        std::size_t sent = 0;
        const CURLcode result = curl_easy_send(_job.get(), _unsent.data(), _unsent.size(), &sent);
        _unsent.erase(0, sent);
        return result == CURLE_OK || result == CURLE_AGAIN;
    }

    bool receive(std::string& received) {
        constexpr std::size_t maxBytesPerPoll = 1 << 20;
        char buffer[16384];
        // Keeps a fast sender from holding up the frame; the rest waits for the next poll. The
        // last read may pass the limit by less than one buffer.
        while (received.size() < maxBytesPerPoll) {
            std::size_t count = 0;
            const CURLcode result = curl_easy_recv(_job.get(), buffer, sizeof buffer, &count);
            // No bytes without an error means that the other side has closed; CURLE_AGAIN means
            // that there is nothing to read yet.
            if (result != CURLE_OK || count == 0) return result == CURLE_AGAIN;
            received.append(buffer, count);
        }
        return true;
    }

    CurlJob _job;
    std::string _unsent;
};

/// The transport of the real game: HTTP and sockets through libcurl, without blocking a frame.
class SystemNet final : public NetBackend {
    std::unique_ptr<Transfer> start(HttpRequest request) override {
        return std::make_unique<CurlTransfer>(_multi, std::move(request));
    }
    std::unique_ptr<Stream> connect(const std::string& host, int port) override {
        return std::make_unique<CurlStream>(_multi, host, port);
    }

    std::shared_ptr<CurlMulti> _multi = std::make_shared<CurlMulti>();
};

} // namespace

std::shared_ptr<NetBackend> makeSystemNet() {
    return std::make_shared<SystemNet>();
}

} // namespace sortie
