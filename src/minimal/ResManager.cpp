#include "minimal/ResManager.h"

#include "app/sdk/Deployment.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Net.h"
#include "engine/io/Store.h"
#include "minimal/GameVersion.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sortie {
namespace {

namespace fs = std::filesystem;

constexpr int wholeFile = 200;
constexpr int restOfFile = 206;
constexpr int nothingLeft = 416;
constexpr int entriesPerFrame = 8;
// The slowest download that is let go on.
constexpr double watchedSeconds = 30;
constexpr Int leastBytesWatched = 30 * 1024;

std::string partialPath() {
    return Files::writableFolder() + "hot_update.zip";
}

/// Holds the verified packages, the list of those wanted, and their files until all are unpacked.
std::string workFolder() {
    return Files::writableFolder() + "hot_update.work/";
}

std::string unpackedFolder() {
    return Files::writableFolder() + "hot_update";
}

std::string wantedListPath() {
    return workFolder() + "wanted";
}

Int sizeOf(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<Int>(size);
}

bool isPlainFileName(const std::string& name) {
    return Files::isSafeName(name) && !Strings::contains(name, "/") && !Strings::contains(name, "..") && name != ".";
}

/// An entry larger than the one setting, or one that would leave less free disk than the other, fails its package.
Package::Limits unpackLimits() {
    constexpr double bytesPerMegabyte = 1 << 20;
    const auto bytes = [](std::string_view setting) {
        return static_cast<std::uintmax_t>(Deployment::setting(setting).toDouble() * bytesPerMegabyte);
    };
    return {.largestEntryBytes = bytes("hotUpdateLargestEntryMB"), .freeMarginBytes = bytes("hotUpdateFreeDiskMB")};
}

void takeBack(const std::string& version) try {
    Log::warning("hot update: version {} was not recorded, so what it moved in is taken back", version);
    Package::moveBack(workFolder(), unpackedFolder());
} catch (...) {
    // Then no update is used at all, and the next check offers them again.
    Log::warning("hot update: {}; the shipped files are used", describeCurrentException());
    std::error_code ignored;
    fs::remove_all(unpackedFolder(), ignored);
    Store::set(g_KEY_SCRIPT_VERSION, Value());
    Store::flush();
}

} // namespace

ResManager::ResManager() {
    Net::onPoll(*this, [this](double seconds) {
        if (_downloading) watchDownload(seconds);
        if (_unpacking) unpackSome();
    });
}

void ResManager::cleanupAddedPackages() {
    _packages.clear();
    _storagePath.clear();
    _declaredBytes.reset();
    _version.clear();
}

std::string ResManager::finishedPath(std::size_t index) const {
    return _storagePath.empty() ? fmt::format("{}{}.zip", workFolder(), index) : _storagePath + _packages[index];
}

std::string ResManager::downloadPath() const {
    return _storagePath.empty() ? partialPath() : finishedPath(_current);
}

bool ResManager::resumesEarlierRun() const {
    return Files::readPath(wantedListPath()) == Strings::join(_packages, "\n");
}

Int ResManager::getDownloadedNum() const {
    if (!std::ranges::all_of(_packages, isPlainFileName) || (_storagePath.empty() && !resumesEarlierRun())) return 0;
    Int bytes = _storagePath.empty() ? sizeOf(partialPath()) : 0;
    for (std::size_t index = 0; index < _packages.size(); ++index) bytes += sizeOf(finishedPath(index));
    return bytes;
}

void ResManager::dropDownloads() {
    std::error_code ignored;
    fs::remove(downloadPath(), ignored);
    if (_storagePath.empty()) fs::remove_all(workFolder(), ignored);
}

void ResManager::settle() {
    const auto mark = Package::unsettledMove(workFolder());
    if (!mark) return;
    if (*mark == Store::getText(g_KEY_SCRIPT_VERSION))
        Package::keepMove(workFolder());
    else
        takeBack(*mark);
    Files::purgeCache();
    // Its packages went when they were unpacked.
    std::error_code ignored;
    fs::remove_all(workFolder(), ignored);
}

void ResManager::update() {
    _download.renewLife(); // what an earlier run of it has still under way
    _downloading = false;
    settle();
    _current = 0;
    if (_packages.empty() || !std::ranges::all_of(_packages, isPlainFileName))
        return fail(kMsgErrUnknown, "a package's name is no plain file name");
    if (_storagePath.empty() && !resumesEarlierRun()) {
        dropDownloads();
        if (!Files::writeAtomically(wantedListPath(), Strings::join(_packages, "\n")))
            return fail(kMsgErrUnknown, "the writable folder cannot be written");
    }
    downloadNext();
}

void ResManager::downloadNext() {
    // An app package is where it is installed from even while partial, so it is never taken on trust.
    while (_storagePath.empty() && _current < _packages.size() && fs::exists(finishedPath(_current))) ++_current;
    if (_current == _packages.size()) {
        _unpacking = _storagePath.empty();
        return post({kMsgDownloadCompleted});
    }
    HttpRequest request{.url = _packageUrl + _packages[_current]};
    if (const Int stored = sizeOf(downloadPath()); stored > 0)
        request.headers.push_back(fmt::format("Range: bytes={}-", stored));
    request.onChunk = [this](int status, std::string_view bytes) { return storeChunk(status, bytes); };
    _receivedChunk = false;
    download(std::move(request), [this](const HttpResponse& response) { finishDownload(response); });
}

void ResManager::download(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    _downloading = true;
    _watchedSeconds = 0;
    _watchedBytes = 0;
    Net::send(std::move(request), _download, [this, onDone = std::move(onDone)](const HttpResponse& response) {
        _downloading = false;
        onDone(response);
    });
}

// The bytes are counted over consecutive half minutes from the start of each request. A pause of the whole app, which
// stops the download too, does not count.
void ResManager::watchDownload(double seconds) {
    constexpr double longestFrame = 0.5;
    if ((_watchedSeconds += std::min(seconds, longestFrame)) < watchedSeconds) return;
    if (_watchedBytes >= leastBytesWatched) {
        _watchedSeconds = 0;
        _watchedBytes = 0;
        return;
    }
    _downloading = false;
    _download.renewLife();
    fail(kMsgErrNetwork, fmt::format("{} bytes came in {} s", _watchedBytes, watchedSeconds));
}

bool ResManager::storeChunk(int status, std::string_view bytes) {
    _watchedBytes += std::ssize(bytes);
    if (status != wholeFile && status != restOfFile) return true; // an error page
    const bool startsOver = status == wholeFile && !_receivedChunk;
    _receivedChunk = true;
    const Int before = startsOver ? getDownloadedNum() - sizeOf(downloadPath()) : getDownloadedNum();
    if (_declaredBytes && before + std::ssize(bytes) > *_declaredBytes) return !(_oversized = true);
    std::error_code ignored;
    fs::create_directories(fs::path(downloadPath()).parent_path(), ignored);
    std::ofstream file(downloadPath(), std::ios::binary | (startsOver ? std::ios::trunc : std::ios::app));
    file.write(bytes.data(), std::ssize(bytes)).flush();
    post({kMsgDownloadProgress, getDownloadedNum(), 0});
    return file.good();
}

void ResManager::finishDownload(const HttpResponse& response) {
    if (std::exchange(_oversized, false)) {
        dropDownloads();
        return fail(kMsgErrNetwork, fmt::format("{} is longer than the {} bytes declared", _packages[_current],
                                                _declaredBytes.value_or(0)));
    }
    if (!response.ok() && response.status != nothingLeft)
        return fail(kMsgErrNetwork, fmt::format("status {} {}", response.status, response.error));
    download({_packageUrl + _packages[_current] + ".sig"}, [this](const HttpResponse& reply) { verify(reply); });
}

void ResManager::verify(const HttpResponse& signature) {
    if (signature.status == 0) return fail(kMsgErrNetwork, signature.error);
    if (!Package::isSigned(downloadPath(), signature.body, Deployment::setting("packagePublicKey").text())) {
        dropDownloads();
        return fail(kMsgErrVerify, _packages[_current] + " is not signed with the key of the setting packagePublicKey");
    }
    std::error_code error;
    fs::rename(downloadPath(), finishedPath(_current), error);
    if (error) return fail(kMsgErrUnknown, error.message());
    ++_current;
    downloadNext();
}

// Files are gathered beside hot_update/ and moved in at the end, so that a bad package leaves none of them in use,
// and all of them are checked against the limits before the first is written.
void ResManager::unpackSome() try {
    const std::string staging = workFolder() + "files";
    if (_archives.empty()) {
        _entriesDone = _entriesInAll = 0;
        std::uintmax_t bytes = 0;
        for (std::size_t index = 0; index < _packages.size(); ++index) {
            const Package& archive = _archives.emplace_back(finishedPath(index), unpackLimits());
            _entriesInAll += archive.entryCount();
            bytes += archive.declaredBytes();
        }
        Package::ensureRoom(Files::writableFolder(), bytes, unpackLimits());
    }
    for (int step = 0; step < entriesPerFrame && !_archives.empty(); ++step) {
        if (_archives.front().unpackNext(staging))
            ++_entriesDone;
        else
            _archives.pop_front();
    }
    post({kMsgUncompressProgress, _entriesDone, _entriesInAll});
    if (!_archives.empty()) return;

    Package::moveInto(workFolder(), unpackedFolder(), _version);
    Files::purgeCache();
    // The list of what was moved stays until the version is recorded.
    std::error_code ignored;
    fs::remove(wantedListPath(), ignored);
    for (std::size_t index = 0; index < _packages.size(); ++index) fs::remove(finishedPath(index), ignored);
    _unpacking = false;
    post({kMsgUncompressCompleted});
} catch (...) {
    // Whatever went wrong, out of memory or disk included, nothing of the staged files is used or recorded.
    _archives.clear();
    const std::string reason = describeCurrentException();
    settle(); // a move that failed halfway has been taken back, unless that failed too
    dropDownloads();
    fail(kMsgErrUncompress, reason);
}

void ResManager::fail(Kind kind, std::string_view reason) {
    Log::warning("hot update: {}", reason);
    _unpacking = false;
    post({kind});
}

// Only the newest progress matters, and the reader takes one message at a time.
void ResManager::post(Message message) {
    if (!_messages.empty() && _messages.back().kind == message.kind) _messages.pop_back();
    _messages.push_back(message);
}

ResManager::Message ResManager::getMsgByScript() {
    if (_messages.empty()) return {};
    const Message next = _messages.front();
    _messages.pop_front();
    return next;
}

} // namespace sortie
