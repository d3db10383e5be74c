#include "minimal/ResManager.h"

#include "app/sdk/Deployment.h"
#include "engine/core/Json.h"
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

/// Holds the verified packages and the record of what they are for until their version is in use.
std::string workFolder() {
    return Files::writableFolder() + "hot_update.work/";
}

std::string wantedListPath() {
    return workFolder() + "wanted";
}

/// Each version is unpacked into a folder of its own below this one.
std::string versionsFolder() {
    return Files::writableFolder() + "hot_update.versions/";
}

/// Names the folder in use and its version, so that one atomic write switches from one version to the next.
std::string pointerPath() {
    return Files::writableFolder() + "hot_update.current";
}

/// Where older builds moved the files of each version in, one by one, and a list of them that let them take the
/// move back.
std::string olderBuildsFolder() {
    return Files::writableFolder() + "hot_update/";
}

/// What is being removed: a folder goes here first, in one step, so that a crash never leaves half of it in use.
std::string trashFolder() {
    return Files::writableFolder() + "hot_update.trash";
}

std::string inUse;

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

void removeWhole(std::string folder) {
    if (folder.ends_with('/')) folder.pop_back();
    std::error_code ignored;
    fs::remove_all(trashFolder(), ignored);
    fs::rename(folder, trashFolder(), ignored);
    fs::remove_all(trashFolder(), ignored);
    fs::remove_all(folder, ignored);
}

bool hasFileBelow(const std::string& folder) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (entry->is_regular_file(error)) return true;
    return false;
}

/// Older builds unpacked a version into a folder of staged files and then moved them in one by one, the later ones
/// with a list of what they moved that stayed until the version was recorded. Only a move that was done, and recorded
/// under the list's mark, is whole; files still staged, or a list that is anything else, its names included, mean that
/// nothing can be trusted, and the shipped files take over. False while the folder that they moved into is not to be
/// used: what is left of a move stays until that folder could be removed, so that the next start removes it.
bool settleOlderBuildsMove() {
    const auto journal = Files::readPath(workFolder() + "moving");
    bool whole = !hasFileBelow(workFolder() + "files");
    if (journal) {
        const Value mark = Json::parse(*journal).value_or(Value())["mark"];
        whole = whole && mark.isText() && mark.text() == Store::getText(g_KEY_SCRIPT_VERSION);
    }
    std::error_code error;
    if (!whole) {
        Log::warning("hot update: an older build left a version half moved in; the shipped files are used");
        removeWhole(olderBuildsFolder());
        if (fs::exists(olderBuildsFolder(), error) || error) return false;
    }
    for (const char* piece : {"moving", "aside", "files"}) fs::remove_all(workFolder() + piece, error);
    return whole;
}

/// The folder and version that the pointer names, if it names a folder that is there.
std::optional<std::pair<std::string, std::string>> namedVersion() {
    const Value pointer = Json::parse(Files::readPath(pointerPath()).value_or("")).value_or(Value());
    const std::string folder = pointer["folder"].toText();
    std::error_code error;
    if (!isPlainFileName(folder) || !fs::is_directory(versionsFolder() + folder, error)) return std::nullopt;
    return std::pair{versionsFolder() + folder + "/", pointer["version"].toText()};
}

void removeVersionsBut(const std::string& kept) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(versionsFolder(), error))
        if (entry.path().string() + "/" != kept) fs::remove_all(entry.path(), error);
}

void putOnSearchPaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& path : Files::searchPaths())
        if (!path.starts_with(Files::writableFolder() + "hot_update")) paths.push_back(path);
    if (!folder.empty()) paths.insert(paths.begin(), {folder, folder + "res/", folder + "src/"});
    Files::setSearchPaths(std::move(paths));
}

void syncWritableFolder() try {
    Package::syncFolder(Files::writableFolder(), false);
} catch (const std::runtime_error& error) {
    Log::warning("hot update: {}", error.what());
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

std::string ResManager::wanted() const {
    Value files = Value::list();
    for (const std::string& name : _packages) files.push(name);
    return Json::encode({{"version", _version}, {"size", _declaredBytes.value_or(-1)}, {"files", files}});
}

bool ResManager::resumesEarlierRun() const {
    return Files::readPath(wantedListPath()) == wanted();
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
    const bool olderBuildsFolderIsWhole = settleOlderBuildsMove();
    std::error_code ignored;
    std::string version = Store::getText(g_KEY_SCRIPT_VERSION);
    if (const auto named = namedVersion()) {
        std::tie(inUse, version) = *named;
        removeWhole(olderBuildsFolder());
    } else if (olderBuildsFolderIsWhole && !fs::exists(pointerPath(), ignored) &&
               fs::is_directory(olderBuildsFolder(), ignored)) {
        inUse = olderBuildsFolder(); // as an older build left it, under the version that it recorded
    } else {
        if (fs::exists(pointerPath(), ignored) || Store::has(g_KEY_SCRIPT_VERSION))
            Log::warning("hot update: no version was applied whole; the shipped files are used");
        removeWhole(olderBuildsFolder());
        fs::remove(pointerPath(), ignored);
        inUse.clear();
        version.clear();
    }
    removeVersionsBut(inUse);
    fs::remove_all(trashFolder(), ignored);
    Store::set(g_KEY_SCRIPT_VERSION, version.empty() ? Value() : Value(version));
    Store::flush();
    putOnSearchPaths(inUse);
}

const std::string& ResManager::folderInUse() {
    return inUse;
}

// The folder that older builds left goes first: without a version named, a start would use it.
void ResManager::dropFolderInUse() {
    std::error_code ignored;
    removeWhole(olderBuildsFolder());
    fs::remove(pointerPath(), ignored);
    syncWritableFolder();
    removeVersionsBut({});
    inUse.clear();
    Files::purgeCache();
    Store::set(g_KEY_SCRIPT_VERSION, Value());
    Store::flush();
}

void ResManager::update() {
    _download.renewLife(); // what an earlier run of it has still under way
    _downloading = false;
    _current = 0;
    if (_packages.empty() || !std::ranges::all_of(_packages, isPlainFileName))
        return fail(kMsgErrUnknown, "a package's name is no plain file name");
    const bool resumes = _storagePath.empty() && resumesEarlierRun();
    if (_storagePath.empty() && !resumes) {
        _verified.clear();
        dropDownloads();
    }
    if (!hasRoomToGoOn()) return;
    if (_storagePath.empty() && !resumes && !Files::writeAtomically(wantedListPath(), wanted()))
        return hasRoomToGoOn() ? fail(kMsgErrUnknown, "the writable folder cannot be written") : void();
    downloadNext();
}

// What a package unpacks is taken to be no less than the package until its archive tells.
bool ResManager::hasRoomToGoOn() try {
    const Int declared = _declaredBytes.value_or(0);
    const Int rest = std::max<Int>(0, declared - getDownloadedNum()) + (_storagePath.empty() ? declared : 0);
    const std::string folder = _storagePath.empty() ? Files::writableFolder() : _storagePath;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    Package::ensureRoom(folder, static_cast<std::uintmax_t>(rest), unpackLimits());
    return true;
} catch (const Package::NoRoom& shortage) {
    failForRoom(shortage, shortage.shortBytes);
    return false;
} catch (const fs::filesystem_error& error) {
    Log::warning("hot update: the free disk cannot be told ({}), so the download goes on", error.what());
    return true;
}

void ResManager::downloadNext() {
    // An app package is where it is installed from even while partial, so it is never taken on trust.
    while (_storagePath.empty() && _current < _packages.size() && fs::exists(finishedPath(_current))) {
        if (!_verified.contains(_current))
            return download({_packageUrl + _packages[_current] + ".sig"},
                            [this](const HttpResponse& reply) { verifyKept(reply); });
        ++_current;
    }
    if (_current == _packages.size()) {
        _unpacking = _storagePath.empty();
        return post({kMsgDownloadCompleted});
    }
    HttpRequest request{.url = _packageUrl + _packages[_current]};
    const Int stored = sizeOf(downloadPath());
    if (stored > 0) request.headers.push_back(fmt::format("Range: bytes={}-", stored));
    _resumed = stored > 0 && _storagePath.empty();
    request.onChunk = [this](int status, std::string_view bytes) { return storeChunk(status, bytes); };
    _receivedChunk = false;
    _writeFailed = false;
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
    if (startsOver) _resumed = false;
    const Int before = startsOver ? getDownloadedNum() - sizeOf(downloadPath()) : getDownloadedNum();
    if (_declaredBytes && before + std::ssize(bytes) > *_declaredBytes) return !(_oversized = true);
    std::error_code ignored;
    fs::create_directories(fs::path(downloadPath()).parent_path(), ignored);
    std::ofstream file(downloadPath(), std::ios::binary | (startsOver ? std::ios::trunc : std::ios::app));
    file.write(bytes.data(), std::ssize(bytes)).flush();
    post({kMsgDownloadProgress, getDownloadedNum(), 0});
    _writeFailed = !file.good();
    return !_writeFailed;
}

void ResManager::finishDownload(const HttpResponse& response) {
    if (std::exchange(_oversized, false)) {
        dropDownloads();
        return fail(kMsgErrNetwork, fmt::format("{} is longer than the {} bytes declared", _packages[_current],
                                                _declaredBytes.value_or(0)));
    }
    // What came so far stays, to be resumed once there is room.
    if (std::exchange(_writeFailed, false))
        return hasRoomToGoOn() ? fail(kMsgErrUnknown, downloadPath() + " cannot be written") : void();
    if (!response.ok() && response.status != nothingLeft)
        return fail(kMsgErrNetwork, fmt::format("status {} {}", response.status, response.error));
    download({_packageUrl + _packages[_current] + ".sig"}, [this](const HttpResponse& reply) { verify(reply); });
}

void ResManager::verify(const HttpResponse& signature) {
    if (signature.status == 0) return fail(kMsgErrNetwork, signature.error);
    if (!Package::isSigned(downloadPath(), signature.body, Deployment::setting("packagePublicKey").text())) {
        // What an earlier run left of it may be of other bytes under the same name and size: it is fetched whole, once.
        if (std::exchange(_resumed, false)) {
            Log::info("hot update: the {} resumed is not the one offered now, and is fetched again",
                      _packages[_current]);
            std::error_code ignored;
            fs::remove(downloadPath(), ignored);
            return downloadNext();
        }
        dropDownloads();
        return fail(kMsgErrVerify, _packages[_current] + " is not signed with the key of the setting packagePublicKey");
    }
    std::error_code error;
    fs::rename(downloadPath(), finishedPath(_current), error);
    if (error) return hasRoomToGoOn() ? fail(kMsgErrUnknown, error.message()) : void();
    _verified.insert(_current++);
    downloadNext();
}

// A package kept from an earlier run is used only if it is the one that the server signs now.
void ResManager::verifyKept(const HttpResponse& signature) {
    if (signature.status == 0) return fail(kMsgErrNetwork, signature.error);
    if (Package::isSigned(finishedPath(_current), signature.body, Deployment::setting("packagePublicKey").text())) {
        _verified.insert(_current++);
    } else {
        Log::info("hot update: the {} kept is not the one offered now, and is fetched again", _packages[_current]);
        std::error_code ignored;
        fs::remove(finishedPath(_current), ignored);
    }
    downloadNext();
}

// The version is built beside the one in use, from its files and the packages' entries, all checked against the limits
// before the first is written; only once it is whole and on the disk does it become the one in use.
void ResManager::unpackSome() try {
    if (_archives.empty()) {
        _entriesDone = _entriesInAll = 0;
        std::uintmax_t bytes = 0;
        for (std::size_t index = 0; index < _packages.size(); ++index) {
            const Package& archive = _archives.emplace_back(finishedPath(index), unpackLimits());
            _entriesInAll += archive.entryCount();
            bytes += archive.declaredBytes();
        }
        removeVersionsBut(inUse); // what a failed or stopped try left
        Package::ensureRoom(Files::writableFolder(), bytes, unpackLimits());
        std::uintmax_t number = 1;
        std::error_code ignored;
        while (fs::exists(fmt::format("{}{}", versionsFolder(), number), ignored)) ++number;
        _building = fmt::format("{}{}/", versionsFolder(), number);
        Package::linkFiles(inUse, _building, unpackLimits());
    }
    for (int step = 0; step < entriesPerFrame && !_archives.empty(); ++step) {
        if (_archives.front().unpackNext(_building))
            ++_entriesDone;
        else
            _archives.pop_front();
    }
    post({kMsgUncompressProgress, _entriesDone, _entriesInAll});
    if (_archives.empty()) useBuiltVersion();
} catch (const Package::NoRoom& shortage) {
    // The packages are good: they stay, and are unpacked once there is room.
    _archives.clear();
    failForRoom(shortage, shortage.shortBytes);
} catch (...) {
    // Whatever went wrong, out of memory or disk included, nothing of it is used or recorded.
    _archives.clear();
    const std::string reason = describeCurrentException();
    // A disk that filled meanwhile fails a write, a link or a rename: the packages are good, and wait for room.
    try {
        Package::ensureRoom(Files::writableFolder(), 0, unpackLimits());
    } catch (const Package::NoRoom& shortage) {
        return failForRoom(shortage, shortage.shortBytes);
    } catch (const std::exception&) {
    }
    dropDownloads();
    fail(kMsgErrUncompress, reason);
}

void ResManager::useBuiltVersion() {
    Package::syncFolder(_building);
    // The folder's own name, and that of the folder above it, are on the disk before anything names them.
    Package::syncFolder(versionsFolder(), false);
    Package::syncFolder(Files::writableFolder(), false);
    const std::string folder = fs::path(_building).parent_path().filename();
    if (!Files::writeAtomically(pointerPath(), Json::encode({{"folder", folder}, {"version", _version}}))) {
        Package::ensureRoom(Files::writableFolder(), 0, unpackLimits());
        throw std::runtime_error("the version in use cannot be named");
    }
    syncWritableFolder();
    inUse = std::exchange(_building, {});
    Store::set(g_KEY_SCRIPT_VERSION, _version.empty() ? Value() : Value(_version));
    Store::flush();
    putOnSearchPaths(inUse);

    std::error_code ignored;
    fs::remove_all(workFolder(), ignored);
    _unpacking = false;
    post({kMsgUncompressCompleted});
}

void ResManager::stop() {
    _download.renewLife();
    _downloading = _unpacking = false;
    _archives.clear();
    _building.clear();
}

void ResManager::fail(Kind kind, std::string_view reason) {
    Log::warning("hot update: {}", reason);
    _unpacking = false;
    if (!_building.empty()) {
        std::error_code ignored;
        fs::remove_all(std::exchange(_building, {}), ignored);
    }
    post({kind});
}

void ResManager::failForRoom(const std::exception& shortage, std::uintmax_t bytesToFree) {
    fail(kMsgErrNoSpace, shortage.what());
    _messages.back().first = static_cast<Int>(bytesToFree);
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
