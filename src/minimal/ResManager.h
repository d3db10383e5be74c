#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"
#include "engine/io/Net.h"
#include "engine/io/Package.h"

#include <deque>
#include <set>

namespace sortie {

/// The package manager of the hot update. It downloads packages, resuming where it left off; checks each against its
/// detached signature (the same URL plus ".sig") and the setting `packagePublicKey`; and only when all are good unpacks
/// them, with the files of the version in use, into a folder of their own, which one atomic write then names as the
/// one in use. A download that brings less than 1 kB a second over half a minute, a stalled one included, is given up
/// as a network error, and resumed by the next `update`. Nothing is written that the disk cannot hold with the margin
/// of the setting `hotUpdateFreeDiskMB` left: the player is asked for room first. It reports through a queue of
/// messages.
class ResManager : public Owner {
public:
    enum Kind {
        kMsgNone,
        kMsgErrNetwork,
        kMsgErrVerify,
        kMsgErrUncompress,
        kMsgErrNoSpace, ///< bytes to free
        kMsgErrUnknown,
        kMsgDownloadProgress,
        kMsgDownloadCompleted,
        kMsgUncompressProgress, ///< entries unpacked, entries in all
        kMsgUncompressCompleted,
    };
    struct Message {
        Kind kind = kMsgNone;
        Int first = 0;
        Int second = 0;
        bool isError() const { return kind >= kMsgErrNetwork && kind <= kMsgErrUnknown; }
    };

    ResManager();
    ResManager(const ResManager&) = delete;

    void cleanupAddedPackages();
    /// A package's address is this followed by its name.
    void setPackageUrl(std::string url) { _packageUrl = std::move(url); }
    /// For an app package: it is downloaded into this folder and verified, but not unpacked.
    void setStoragePath(std::string folder) { _storagePath = std::move(folder); }
    void addPackage(std::string name) { _packages.push_back(std::move(name)); }
    /// What the added packages come to. A download that would exceed it stops, and is dropped.
    void setDeclaredSize(Int bytes) { _declaredBytes = bytes; }
    /// The version that the added packages reach. What an earlier run left of them serves only the same version and
    /// size.
    void setVersion(std::string version) { _version = std::move(version); }
    /// At start: uses the folder of the version that was applied whole and named as the one in use, or else the
    /// shipped files, records its version, puts it first on the search paths and removes every other one.
    static void settle();
    /// The folder of the version in use, ending in "/"; empty while the shipped files are used.
    static const std::string& folderInUse();
    /// Uses the shipped files from now on, also at the next start, so that the next check offers every version.
    static void dropFolderInUse();
    /// The bytes of the added packages that are on the device already, a partial download included.
    Int getDownloadedNum() const;

    /// Starts the work. What an earlier run left of the same packages is resumed; what it left of others is dropped.
    void update();
    Message getMsgByScript();
    /// Stops whatever is under way, leaving on the device what a stop of the app would.
    void stop();

private:
    std::string finishedPath(std::size_t index) const;
    std::string downloadPath() const;
    std::string wanted() const;
    bool resumesEarlierRun() const;
    void dropDownloads();
    /// False, and the player asked for room, when the rest of the download, what it unpacks and the margin do not fit.
    bool hasRoomToGoOn();

    void download(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
    void watchDownload(double seconds);
    void downloadNext();
    bool storeChunk(int status, std::string_view bytes);
    void finishDownload(const HttpResponse& response);
    void verify(const HttpResponse& signature);
    void verifyKept(const HttpResponse& signature);
    void unpackSome();
    void useBuiltVersion();
    void fail(Kind kind, std::string_view reason);
    void failForRoom(const std::exception& shortage, std::uintmax_t bytesToFree);
    void post(Message message);

    std::string _packageUrl;
    std::string _storagePath;
    std::vector<std::string> _packages;
    std::size_t _current = 0;
    /// What a download is tied to, so that one that crawls can be given up.
    Owner _download;
    bool _downloading = false;
    double _watchedSeconds = 0;
    Int _watchedBytes = 0;
    bool _receivedChunk = false;
    /// Whether the download of a hot-update package goes on from what an earlier request left.
    bool _resumed = false;
    bool _writeFailed = false;
    std::optional<Int> _declaredBytes;
    std::string _version;
    /// The packages verified in this run; those that an earlier one left are verified again first.
    std::set<std::size_t> _verified;
    bool _oversized = false;
    bool _unpacking = false;
    /// The folder that the version is being unpacked into.
    std::string _building;
    std::deque<Package> _archives;
    Int _entriesDone = 0;
    Int _entriesInAll = 0;
    std::deque<Message> _messages;
};

} // namespace sortie
