#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Value.h"
#include "engine/io/Net.h"
#include "engine/io/Package.h"

#include <deque>

namespace sortie {

/// The package manager of the hot update. It downloads packages, resuming where it left off; checks each against its
/// detached signature (the same URL plus ".sig") and the setting `packagePublicKey`; and only when all are good unpacks
/// them into `hot_update/`, wholly or not at all. A download that brings less than 1 kB a second over half a minute,
/// a stalled one included, is given up as a network error, and resumed by the next `update`. It reports through a
/// queue of messages.
class ResManager : public Owner {
public:
    enum Kind {
        kMsgNone,
        kMsgErrNetwork,
        kMsgErrVerify,
        kMsgErrUncompress,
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
    /// The version that the added packages reach. Their files stay in use only once it is the recorded one.
    void setVersion(std::string version) { _version = std::move(version); }
    /// Settles what an earlier run left halfway: the files that a package moved in are kept when its version was
    /// recorded, and taken back otherwise, so that only whole packages are used.
    static void settle();
    /// The bytes of the added packages that are on the device already, a partial download included.
    Int getDownloadedNum() const;

    /// Starts the work. What an earlier run left of the same packages is resumed; what it left of others is dropped.
    void update();
    Message getMsgByScript();

private:
    std::string finishedPath(std::size_t index) const;
    std::string downloadPath() const;
    bool resumesEarlierRun() const;
    void dropDownloads();

    void download(HttpRequest request, std::function<void(const HttpResponse&)> onDone);
    void watchDownload(double seconds);
    void downloadNext();
    bool storeChunk(int status, std::string_view bytes);
    void finishDownload(const HttpResponse& response);
    void verify(const HttpResponse& signature);
    void unpackSome();
    void fail(Kind kind, std::string_view reason);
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
    std::optional<Int> _declaredBytes;
    std::string _version;
    bool _oversized = false;
    bool _unpacking = false;
    std::deque<Package> _archives;
    Int _entriesDone = 0;
    Int _entriesInAll = 0;
    std::deque<Message> _messages;
};

} // namespace sortie
