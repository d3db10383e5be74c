/*
 * Runs the updater end to end in a sandboxed client: publish() signs packages into the sandbox,
 * start() offers a version and begins the game anew, tap() presses the prompts, and the tests then
 * compare files, recorded version and requests. The C calls that change the disk are replaced for
 * the whole process and go through takeStep(), which can stop the process, run out of room or
 * refuse a path at a chosen step. The later tests walk such a step through an entire update and
 * demand one whole version, old, new or shipped, after each.
 */
#include "minimal/HotUpdate.h"

#include "app/db/SQL.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/Lang.h"
#include "app/sdk/NativeHost.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Package.h"
#include "engine/io/Store.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/XmlFile.h"
#include "init/InitGame.h"
#include "minimal/GameVersion.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <ranges>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sortie {
namespace {

/// The steps that the client takes on the disk while a test watches them: writes, renames, links, removals and new
/// folders. The test can end the process right after one of them, as a crash would, fail one and every step after it
/// that needs room, as a disk that fills does, or refuse to remove or rename some paths. Syncs are only noted.
struct DiskSteps {
    // While this is off the replaced calls go straight to the real ones. Tests switch it on by
    // assigning a whole new DiskSteps, which also puts the count back to zero and empties the log.
    bool watching = false;
    // Counts from 1 and includes steps that fail, but not those that `refused` turns away.
    int taken = 0;
    // Zero switches this off, and so it does for `fullFrom`.
    int stopAfter = 0;
    int fullFrom = 0;
    std::function<bool(const std::string& path)> refused;
    /// "sync PATH" and "rename FROM TO", in their order.
    std::vector<std::string> log;

    // The exit status that tells a process stopped at a step from one that ran to its end and left
    // with 0.
    static constexpr int stopped = 77;
    // The count never falls while a test watches, so a disk that is full stays full until `disk`
    // is assigned anew. The free space query of a test may ask this too, and then agrees with the
    // failing writes.
    bool full() const { return fullFrom > 0 && taken >= fullFrom; }
};

// Global because the replaced C functions have no other way to reach the running test. A forked
// child gets its own copy, so what it arms does not touch the parent.
DiskSteps disk;

// Gives the full path that `refused` and the log need. An absolute name, or one relative to the
// working directory, is returned as it is; otherwise the folder's path is read back from its
// descriptor. With a descriptor on /w/d and the name "a.txt" it gives "/w/d/a.txt", and without a
// name "/w/d" itself.
std::string pathOf(int folder, const char* name) {
    if (name && (name[0] == '/' || folder == AT_FDCWD)) return name;
    char linked[4096];
    const ssize_t length = readlink(fmt::format("/proc/self/fd/{}", folder).c_str(), linked, sizeof linked);
    const std::string base = length > 0 ? std::string(linked, length) : std::string();
    return name ? base + "/" + name : base;
}

/// Takes a step on the disk, or refuses it with the errno to fail it with.
template <typename Step>
auto takeStep(std::initializer_list<std::string> paths, bool needsRoom, const Step& step) {
    using Result = decltype(step());
    for (const std::string& path : paths) {
        // Checked before the step is counted, so a refusal does not shift the numbers of the steps
        // after it.
        if (disk.refused && disk.refused(path)) {
            errno = EIO;
            return Result(-1);
        }
    }
    // Counting comes before the check for room, so that with fullFrom = 3 the third step itself
    // already fails.
    ++disk.taken;
    if (needsRoom && disk.full()) {
        errno = ENOSPC;
        return Result(-1);
    }
    const Result result = step();
    // Stops only after step() has run, so the effect of step N is there for the next start to
    // find. _exit() runs no destructors and flushes no buffers, which is what makes it resemble a
    // crash.
    if (disk.stopAfter > 0 && disk.taken >= disk.stopAfter) _exit(DiskSteps::stopped);
    return result;
}

// Looks up the next definition of the name after this program's own, which is the C library's. A
// plain call by name would come back to the replacement and recurse.
template <typename Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace
} // namespace sortie

// The client's own calls and those of the standard library come here first.
extern "C" {

// Default visibility lets shared libraries bind to this definition as well, so renames made
// through std::filesystem are seen too. The real function is looked up once and kept.
__attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept {
    static auto* const call = sortie::original<int(const char*, const char*)>("rename");
    if (!sortie::disk.watching) return call(from, to);
    const int result = sortie::takeStep({from, to}, true, [&] { return call(from, to); });
    // Only a rename that succeeded is noted, so the order in the log is the order of names on the
    // disk.
    if (result == 0) sortie::disk.log.push_back(fmt::format("rename {} {}", from, to));
    return result;
}

__attribute__((visibility("default"))) int link(const char* from, const char* to) noexcept {
    static auto* const call = sortie::original<int(const char*, const char*)>("link");
    if (!sortie::disk.watching) return call(from, to);
    return sortie::takeStep({from, to}, true, [&] { return call(from, to); });
}

// A call that fails because the folder is already there counts as a step all the same.
__attribute__((visibility("default"))) int mkdir(const char* path, mode_t mode) noexcept {
    static auto* const call = sortie::original<int(const char*, mode_t)>("mkdir");
    if (!sortie::disk.watching) return call(path, mode);
    return sortie::takeStep({path}, true, [&] { return call(path, mode); });
}

// Needs no room, so clearing away still works on a full disk.
__attribute__((visibility("default"))) int remove(const char* path) noexcept {
    static auto* const call = sortie::original<int(const char*)>("remove");
    if (!sortie::disk.watching) return call(path);
    return sortie::takeStep({path}, false, [&] { return call(path); });
}

// The standard library may remove a tree entry by entry, naming each relative to an open folder.
// The full path has to be put together for `refused` to recognise it.
__attribute__((visibility("default"))) int unlinkat(int folder, const char* name, int flags) noexcept {
    static auto* const call = sortie::original<int(int, const char*, int)>("unlinkat");
    if (!sortie::disk.watching) return call(folder, name, flags);
    return sortie::takeStep({sortie::pathOf(folder, name)}, false, [&] { return call(folder, name, flags); });
}

__attribute__((visibility("default"))) ssize_t write(int file, const void* bytes, size_t count) {
    static auto* const call = sortie::original<ssize_t(int, const void*, size_t)>("write");
    // Output to the standard streams is left out, or the messages of the test itself would be
    // counted and could fail. A write has no path at hand, so `refused` does not apply to it.
    if (file <= STDERR_FILENO || !sortie::disk.watching) return call(file, bytes, count);
    return sortie::takeStep({}, true, [&] { return call(file, bytes, count); });
}

__attribute__((visibility("default"))) int fsync(int file) {
    static auto* const call = sortie::original<int(int)>("fsync");
    const int result = call(file);
    // Notes the path that the file has at this moment. A file that is synced under a temporary
    // name and then renamed is therefore logged under the temporary one, which is the first path
    // of its rename line.
    if (result == 0 && sortie::disk.watching) sortie::disk.log.push_back("sync " + sortie::pathOf(file, nullptr));
    return result;
}
}

namespace sortie {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

/// An Android client whose sandbox offers signed packages.
class HotUpdateOnAndroid : public testing::Test {
protected:
    // Makes a new key pair for each test. The public half goes into the deployment settings that
    // the client reads, while the secret half stays here for publish() to sign with.
    HotUpdateOnAndroid() {
        g_targetPlatform = Platform::android;
        client.net->recording = true;
        unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
        crypto_sign_keypair(publicKey, _secretKey);
        Deployment::overlay({{"packagePublicKey", Codec::base64Encode(std::string(publicKey, std::end(publicKey)))}});
    }
    // The query is set on Package, not on the client, and would go on answering in the next test.
    ~HotUpdateOnAndroid() override { Package::setFreeSpaceQuery({}); }

    /// Every disk seems to have so many bytes free.
    static void freeDisk(std::uintmax_t bytes) {
        Package::setFreeSpaceQuery([bytes](const std::string&) { return bytes; });
    }

    std::string promptText() { return client.stage.scene().find<Label>("lbl_text")->text(); }

    /// How many requests went for the file itself, its signature aside.
    int fetches(const std::string& name) const {
        // The slash keeps "b.zip" from matching a longer name such as "ab.zip", and a request for
        // "b.zip.sig" does not end with the name.
        return static_cast<int>(std::ranges::count_if(
            client.net->requests, [&](const HttpRequest& request) { return request.url.ends_with("/" + name); }));
    }

    /// The version that the last check asked with.
    std::string versionAsked() const {
        // Goes backwards to find the newest check. An empty result means that the client asked
        // without a version, which is why a start without any check gets a text of its own.
        for (const HttpRequest& request : client.net->requests | std::views::reverse)
            if (const auto at = request.url.find("?version="); at != std::string::npos)
                return request.url.substr(at + std::strlen("?version="));
        return "(no check)";
    }

    /// A fresh installation, as far as updates go.
    static void forgetUpdates() {
        // Takes the folder, the partial download, the work folder, the numbered versions and the
        // pointer to the current one, as all their names begin alike.
        for (const auto& entry : std::filesystem::directory_iterator(Files::writableFolder()))
            if (entry.path().filename().string().starts_with("hot_update")) std::filesystem::remove_all(entry.path());
        Store::set(g_KEY_SCRIPT_VERSION, Value());
        // Files that were read from the removed folders must not be served from memory to the next
        // case.
        Files::purgeCache();
    }

    /// Taps UPDATE and stops the game while the package is being unpacked, before its version is recorded.
    void stopWhileUnpacking() {
        // Leaves no time for the tap, then goes frame by frame so as not to run past the
        // unpacking. The caller's next start() replaces the scene and so cuts the work off. A
        // failed assertion ends only this function, so callers check for themselves that nothing
        // was recorded.
        tap("btn_update", 0);
        const auto unpacking = [this] { return client.stage.scene().find("pnl_unpack")->visible(); };
        for (int frames = 0; frames < 200 && !unpacking(); ++frames) client.advance(frameSeconds);
        ASSERT_TRUE(unpacking()) << "never unpacked";
    }

    static std::string path(const std::string& name) { return Files::writableFolder() + name; }

    static std::string zipOf(const Entries& entries) {
        zip_t* archive = zip_open(path("draft.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The library keeps pointers to these strings and reads them at zip_close(), so the
        // entries have to live until then.
        for (const auto& [name, content] : entries)
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_close(archive);
        return *Files::readPath(path("draft.zip"));
    }

    void publish(const std::string& name, const std::string& bytes) {
        // The signature covers the whole file and lies beside it under the same name with ".sig".
        // Tests that want a package that does not match its signature overwrite the file after
        // this call.
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             _secretKey);
        Files::writeAtomically(path("updates/" + name), bytes);
        Files::writeAtomically(path("updates/" + name + ".sig"), std::string(signature, std::end(signature)));
    }

    // Offers one version, replaces the scene so that whatever ran before is gone, and begins the
    // game again in the same process. The tests pass {"errno", 0}, which names no version, when
    // they want a start with nothing to apply.
    void start(const Value& version) {
        Files::writeAtomically(path("updates/versions.json"), Json::encode(Value::list({version})));
        client.stage.replaceScene();
        InitGame::init();
        client.advance(0.5);
    }

    // A missing file counts as 0 bytes, so "nothing was kept" can be checked without asking
    // whether the file exists.
    static Int sizeOf(const std::string& name) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path(name), error);
        return error ? 0 : static_cast<Int>(size);
    }

    static std::string randomBytes(std::size_t count) {
        // Random bytes do not compress, so an archive of them is at least about as long as what
        // went in.
        std::string bytes(count, '\0');
        randombytes_buf(bytes.data(), count);
        return bytes;
    }

    /// An entry of zeros that is never held in memory whole.
    static zip_source_t* zerosSource(zip_t* archive, zip_uint64_t count) {
        // The callback has to be a plain function and can capture nothing, so the number of bytes
        // left is static. Only one such source can be in use at a time, and it is read once, when
        // the archive is closed.
        static zip_uint64_t left;
        left = count;
        const zip_source_callback produce = [](void*, void* data, zip_uint64_t length, zip_source_cmd_t command) {
            switch (command) {
            case ZIP_SOURCE_OPEN:
            case ZIP_SOURCE_CLOSE:
            case ZIP_SOURCE_FREE: return zip_int64_t{0};
            case ZIP_SOURCE_READ: {
                // Gives at most what is left. After the last zero this is 0, which the library
                // takes as the end of the entry.
                const zip_uint64_t given = std::min(length, left);
                std::memset(data, 0, given);
                left -= given;
                return static_cast<zip_int64_t>(given);
            }
            // States no size; the library learns it by reading to the end.
            case ZIP_SOURCE_STAT: zip_stat_init(static_cast<zip_stat_t*>(data)); return zip_int64_t{0};
            case ZIP_SOURCE_SUPPORTS:
                // Seeking is not in the set, so the zeros are read once from front to back. The -1
                // ends the list of commands.
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            default: return zip_int64_t{-1};
            }
        };
        return zip_source_function(archive, produce, nullptr);
    }

    // The highest memory use of the whole process so far. It never falls, so a test takes it
    // before and after and looks at the difference.
    static long peakKilobytes() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    bool offers(const std::string& button) { return client.stage.scene().find(button) != nullptr; }

    // Presses and lifts at the middle of the button without time in between, then lets the client
    // run. With 0 seconds the caller can step through what follows by itself.
    void tap(const std::string& button, double seconds = 0.5) {
        ASSERT_TRUE(offers(button)) << button;
        const Vec2 place = client.stage.scene().find(button)->screenBox().center();
        client.stage.input().touchDown(place);
        client.stage.input().touchUp(place);
        client.advance(seconds);
    }

    static bool installed() {
        return std::ranges::count(NativeHost::history(), "updateVersion", &NativeHost::Invocation::method) > 0;
    }

    SandboxedClient client;

private:
    // Declared uninitialised and filled by the constructor, before a test can call publish().
    unsigned char _secretKey[crypto_sign_SECRETKEYBYTES];
};

TEST_F(HotUpdateOnAndroid, AnInterruptedPackageIsResumedAndHidesTheShippedFile) {
    publish("a.zip", zipOf({{"res/layouts/host_sheet.xml", "<layout/>"}}));
    publish("b.zip", zipOf({{"note.txt", "second"}}));
    // Cuts b.zip after 40 bytes, but only when it is asked for without headers. The resumed
    // request carries a Range header and passes, as do a.zip and the signatures.
    client.net->faults = [](const HttpRequest& request) {
        sandbox::InProcessNet::Fault fault;
        if (request.url.ends_with("b.zip") && request.headers.empty())
            fault.mangle = [](HttpResponse& response) { response = {0, response.body.substr(0, 40), "cut"}; };
        return fault;
    };
    start({{"ver", 105}, {"size", 1234567}, {"files", "a.zip,b.zip"}});
    EXPECT_TRUE(client.net->requests.at(1).url.ends_with("/check64?version="));
    EXPECT_TRUE(client.stage.scene().find<Label>("lbl_text")->text().ends_with("1.23 MB"));
    tap("btn_update");
    // What came of b.zip is kept, and nothing is unpacked although a.zip came whole: an update
    // goes in once all its packages are there.
    EXPECT_EQ(std::filesystem::file_size(path("hot_update.zip")), 40);
    EXPECT_FALSE(std::filesystem::exists(path("hot_update")));

    tap("btn_retry");
    client.net->requests.clear();
    tap("btn_update");
    // The very first request after the retry asks for the rest of b.zip, so a.zip was not fetched
    // again.
    EXPECT_EQ(client.net->requests.at(0).headers, std::vector<std::string>{"Range: bytes=40-"});
    // The package holds this file under res/, and it is read without that prefix in place of the
    // shipped one.
    EXPECT_EQ(Files::read("layouts/host_sheet.xml"), "<layout/>");
    EXPECT_EQ(Files::read("note.txt"), "second");
    EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "105");

    // The version already in use is offered again; no prompt appears and the game goes on to its
    // splash screen.
    start({{"ver", 105}, {"size", 1}, {"files", "a.zip"}});
    EXPECT_FALSE(offers("btn_update"));
    EXPECT_TRUE(offers("img_splash"));
}

TEST_F(HotUpdateOnAndroid, ADownloadThatCrawlsOrStallsIsGivenUpAfterHalfAMinuteAndResumedOnRetry) {
    using Fault = sandbox::InProcessNet::Fault;
    // At 2.5 bytes a second, 30 seconds bring 75 bytes. The silent connection brings none.
    const std::pair<Fault, Int> cases[] = {{{.bytesPerFrame = 2.5 * frameSeconds}, 75}, {{.silent = true}, 0}};
    int version = 105;
    for (const auto& [fault, bytesKept] : cases) {
        SCOPED_TRACE(version);
        const std::string name = fmt::format("{}.zip", version);
        publish(name, zipOf({{"note.txt", std::to_string(version)}, {"noise.bin", randomBytes(4000)}}));
        // `spoilt` turns true at the first request for the package itself, so that one gets the
        // fault and the retry does not. Other requests stop at the name and leave the flag alone.
        client.net->faults = [&, spoilt = false](const HttpRequest& request) mutable {
            return request.url.ends_with(name) && !std::exchange(spoilt, true) ? fault : Fault{};
        };
        start({{"ver", version}, {"size", sizeOf("updates/" + name)}, {"files", name}});
        tap("btn_update");
        // With the half second of tap() this is 29.5 s, still short of the limit; the next step
        // goes to 31 s and past it.
        client.advance(29);
        EXPECT_FALSE(offers("btn_retry"));
        client.advance(1.5);
        EXPECT_TRUE(offers("btn_quit"));
        const Int kept = sizeOf("hot_update.zip");
        EXPECT_NEAR(kept, bytesKept, 5);

        tap("btn_retry");
        client.net->requests.clear();
        tap("btn_update");
        // When nothing was kept the client asks for the whole file with no Range header at all.
        const auto range = kept > 0 ? std::vector{fmt::format("Range: bytes={}-", kept)} : std::vector<std::string>{};
        EXPECT_EQ(client.net->requests.at(0).headers, range);
        EXPECT_EQ(Files::read("note.txt"), std::to_string(version));
        EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), std::to_string(version));
        ++version;
    }
}

TEST_F(HotUpdateOnAndroid, BadPackagesChangeNothingOnDisk) {
    // The entry that climbs out of the folder comes second, after one that is fine by itself, so
    // the test also shows that the first does not stay behind.
    publish("escape.zip", zipOf({{"fine.txt", "1"}, {"../x", "2"}}));
    publish("tampered.zip", zipOf({{"fine.txt", "1"}}));
    // Replaces the bytes after signing, so the signature beside them belongs to another content.
    Files::writeAtomically(path("updates/tampered.zip"), zipOf({{"fine.txt", "evil"}}));
    publish("good.zip", zipOf({{"fine.txt", "1"}}));
    publish("garbage.zip", "no archive");

    publish("long.zip", zipOf({{"fine.txt", randomBytes(20000)}}));

    for (const char* files :
         {"escape.zip", "good.zip,tampered.zip", "garbage.zip", "../updates/good.zip", "long.zip", "good.zip"}) {
        SCOPED_TRACE(files);
        Int size = 0;
        // The offered size is the true one, so that the size is not what these packages fail on.
        // This holds for "../updates/good.zip" too: that path leads to a genuine package, and it
        // is refused for its name.
        for (const std::string& name : Strings::split(files, ",")) size += sizeOf("updates/" + name);
        if (files == std::string_view("long.zip")) size = 1000; // and only so much is ever stored
        // Takes the public key away, so that even a good package cannot be verified. It has to be
        // the last case, since the key is not put back.
        if (files == std::string_view("good.zip")) Deployment::overlay({{"packagePublicKey", ""}});
        start({{"ver", 2}, {"size", size}, {"files", files}, {"silent", 1}});
        EXPECT_TRUE(offers("btn_retry"));
        // "x" is where "../x" would land if it were unpacked from a folder directly below the
        // writable one.
        for (const char* name : {"hot_update", "hot_update.zip", "hot_update.work", "x"})
            EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
        EXPECT_FALSE(Files::exists("fine.txt"));
        EXPECT_FALSE(Store::has(g_KEY_SCRIPT_VERSION));
    }
}

TEST_F(HotUpdateOnAndroid, AHugeEntryIsStreamedToDisk) {
    // 200 MiB of zeros, which pack to a small download.
    constexpr zip_uint64_t entryBytes = 200 << 20;
    zip_t* archive = zip_open(path("draft.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    zip_file_add(archive, "zeros.bin", zerosSource(archive, entryBytes), 0);
    zip_close(archive);
    publish("huge.zip", *Files::readPath(path("draft.zip")));

    const long before = peakKilobytes();
    start({{"ver", 3}, {"size", sizeOf("updates/huge.zip")}, {"files", "huge.zip"}, {"silent", 1}});
    client.advance(2);
    ASSERT_TRUE(Files::find("zeros.bin"));
    EXPECT_EQ(std::filesystem::file_size(*Files::find("zeros.bin")), entryBytes);
    // The peak may rise by less than 64 MiB, under a third of the entry, so an entry held whole in
    // memory cannot pass unnoticed.
    EXPECT_LT(peakKilobytes() - before, 64 << 10) << "the entry was held in memory";
    std::filesystem::remove(*Files::find("zeros.bin"));
}

TEST_F(HotUpdateOnAndroid, AnEntryTooLargeForTheCapOrTheFreeDiskFailsThePackageWhole) {
    zip_t* archive = zip_open(path("draft.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const std::string small = "first";
    zip_file_add(archive, "first.txt", zip_source_buffer(archive, small.data(), small.size(), 0), 0);
    zip_file_add(archive, "zeros.bin", zerosSource(archive, 3 << 20), 0);
    zip_close(archive);
    publish("big.zip", *Files::readPath(path("draft.zip")));
    // The archive lists every entry's size, so it is refused before its first entry is written.
    EXPECT_THROW(Package(path("updates/big.zip"), {.largestEntryBytes = 2 << 20}), std::runtime_error);

    // The first pair has a cap of 2 below the entry's 3 MiB and asks for no spare room. The second
    // lets the entry pass the cap but asks for more free space than a disk has.
    const struct { double largestEntryMB, freeDiskMB; } limits[] = {{2, 0}, {512, 1e12}};
    for (const auto& [largestEntryMB, freeDiskMB] : limits) {
        SCOPED_TRACE(largestEntryMB);
        Deployment::overlay({{"hotUpdateLargestEntryMB", largestEntryMB}, {"hotUpdateFreeDiskMB", freeDiskMB}});
        start({{"ver", 4}, {"size", sizeOf("updates/big.zip")}, {"files", "big.zip"}, {"silent", 1}});
        client.advance(1);
        EXPECT_TRUE(offers("btn_retry"));
        for (const char* name : {"hot_update", "hot_update.zip", "hot_update.work"})
            EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
        EXPECT_FALSE(Store::has(g_KEY_SCRIPT_VERSION));
    }
    // Sets both limits back to 512 and 100; the test further down that works out the room to free
    // counts on a margin of 100.
    Deployment::overlay({{"hotUpdateLargestEntryMB", 512}, {"hotUpdateFreeDiskMB", 100}});
}

/// Version 105 is in use; version 106 replaces a.txt, puts c.txt into d/ and adds z1.txt to z9.txt.
class AnUpdateOverAnother : public HotUpdateOnAndroid {
protected:
    // Lays version 105 straight into hot_update, as older builds did. The package of 106 has
    // eleven files, so that a half-applied version can be told from a whole one.
    AnUpdateOverAnother() {
        Files::writeAtomically(path("hot_update/a.txt"), "105");
        Store::set(g_KEY_SCRIPT_VERSION, "105");
        Entries entries{{"a.txt", "106"}, {"d/c.txt", "106"}};
        for (int number = 1; number <= 9; ++number) entries.emplace_back(fmt::format("z{}.txt", number), "106");
        publish("106.zip", zipOf(entries));
    }

    void offer106() { start({{"ver", 106}, {"size", sizeOf("updates/106.zip")}, {"files", "106.zip"}}); }

    // The two ways in which a version can lie on the disk: directly in hot_update, or in a
    // numbered folder under hot_update.versions that the file hot_update.current names together
    // with its version.
    enum From { olderBuildsFolder, namedFolder };
    /// Version 105 in use as an older build left it, or in a folder named in use, and nothing else of updates.
    void use105(From from) {
        forgetUpdates();
        if (from == olderBuildsFolder) {
            Files::writeAtomically(path("hot_update/a.txt"), "105");
        } else {
            Files::writeAtomically(path("hot_update.versions/1/a.txt"), "105");
            Files::writeAtomically(path("hot_update.current"), Json::encode({{"folder", "1"}, {"version", "105"}}));
        }
        Store::set(g_KEY_SCRIPT_VERSION, "105");
    }

    /// What a start after this one reads.
    void expectVersion105InUse() {
        // Starts with nothing on offer, so what is read comes from the disk as the last pass left
        // it. The z files exist only in 106, and one of them would betray a mix.
        start({{"errno", 0}});
        EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "105");
        EXPECT_EQ(Files::read("a.txt"), "105");
        for (int number = 1; number <= 9; ++number)
            EXPECT_FALSE(Files::exists(fmt::format("z{}.txt", number))) << number;
    }
};

TEST_F(AnUpdateOverAnother, APackageThatCannotBeMovedInWholeIsTakenBack) {
    // a.txt goes in, and then d/ cannot be made.
    Files::writeAtomically(path("hot_update/d"), "105");
    offer106();
    tap("btn_update");
    EXPECT_TRUE(offers("btn_retry"));
    // The plain file d belongs to version 105 and stands where 106 wants a folder. It has to come
    // through the failed update unchanged.
    EXPECT_EQ(Files::readPath(path("hot_update/d")), "105");
    expectVersion105InUse();
}

TEST_F(AnUpdateOverAnother, AStartAfterACrashBeforeTheVersionIsNamedUsesTheOldVersion) {
    offer106();
    tap("btn_update", 0);
    // The new version is unpacked beside the one in use, over two frames, and named as the one in use at the end.
    int frames = 0;
    // Goes on frame by frame until a.txt of the new version is on the disk, and gives up after 200
    // frames.
    while (Files::readPath(path("hot_update.versions/1/a.txt")) != "106" && frames++ < 200)
        client.advance(frameSeconds);
    // Proves that the loop stopped in the interval under test. Had the version been recorded
    // already, the checks below would say nothing about a crash before that.
    ASSERT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "105") << "no moment between the unpacking and the record";
    EXPECT_EQ(Files::read("a.txt"), "105");
    expectVersion105InUse();

    // Nothing of it stays to be taken back later, and the next pass applies it whole.
    offer106();
    tap("btn_update");
    EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "106");
    for (const char* name : {"a.txt", "d/c.txt", "z1.txt", "z9.txt"}) EXPECT_EQ(Files::read(name), "106") << name;
    start({{"errno", 0}});
    EXPECT_EQ(Files::read("a.txt"), "106");
    EXPECT_FALSE(std::filesystem::exists(path("hot_update.work")));
}

/// What a start reads after a stop or a failure: one version whole, or the shipped files with no version recorded.
void expectAWholeVersion(const std::string& version) {
    // The version decides what each file must read. With 106 all four read "106"; with 105 only
    // a.txt is there; with no version none is, as the game ships none of them. Any mixture fails,
    // such as a new a.txt without z1.txt.
    EXPECT_TRUE(version == "105" || version == "106" || version.empty()) << version;
    EXPECT_EQ(Files::read("a.txt"), version.empty() ? std::nullopt : std::optional(version));
    for (const char* name : {"d/c.txt", "z1.txt", "z9.txt"})
        EXPECT_EQ(Files::read(name), version == "106" ? std::optional<std::string>("106") : std::nullopt) << name;
}

TEST_F(AnUpdateOverAnother, AStopAfterAnyStepOnTheDiskLeavesAWholeVersion) {
    // The layout is no XML, which shows only when it is read. The update is applied first and
    // dropped afterwards, so the steps of dropping it are covered as well.
    Entries broken{{"a.txt", "106"}, {"d/c.txt", "106"}, {"layouts/broken.xml", "<html><body>Bad gateway"}};
    for (int number = 1; number <= 9; ++number) broken.emplace_back(fmt::format("z{}.txt", number), "106");
    publish("106b.zip", zipOf(broken));
    const struct {
        const char* what;
        From from;
        const char* package;
        const char* end; ///< the version in use once it is all done
    } cases[] = {
        {"106 over 105 as an older build left it", olderBuildsFolder, "106.zip", "106"},
        {"106 over 105 in a folder named in use", namedFolder, "106.zip", "106"},
        {"106 with a broken layout over an older build's 105, dropped as it is read", olderBuildsFolder, "106b.zip",
         ""},
    };
    const std::string store = path("store.json");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        bool finished = false;
        // Runs the whole update again and again, stopping one step later each time, until a child
        // gets through without being stopped. The bound of 400 ends a loop that would never
        // finish, and the check after it then fails.
        for (int step = 1; !finished && step < 400; ++step) {
            SCOPED_TRACE(fmt::format("stopped after step {}", step));
            // Each round begins with an empty store, with 105 laid out anew and with the record
            // flushed, since the test reads the store back from the disk after the child has
            // ended.
            std::filesystem::remove(store);
            Store::open(store);
            use105(row.from);
            Store::flush();
            start({{"ver", 106}, {"size", sizeOf("updates/" + std::string(row.package))}, {"files", row.package}});

            // The child inherits the client with the prompt already on the screen. It shares only
            // the disk with the parent, so its sudden end costs the test nothing but what it had
            // in memory.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // A child that hangs is ended by a signal after a minute, which the check for a
                // normal exit reports, instead of holding up the whole run.
                alarm(60);
                // What it says is lost with it.
                const int nowhere = open("/dev/null", O_WRONLY);
                dup2(nowhere, STDOUT_FILENO);
                dup2(nowhere, STDERR_FILENO);
                disk = {.watching = true, .stopAfter = step};
                tap("btn_update", 2);
                // Reading the broken layout is what makes the client drop the update.
                if (std::string_view(row.end).empty()) XmlFile("layouts/broken.xml");
                // The next start clears away what the pass left.
                start({{"errno", 0}});
                // Leaves at once, or the child would go on with the loop and with the rest of the
                // tests.
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
            finished = WEXITSTATUS(status) != DiskSteps::stopped;

            // Opens the store again, because the parent still holds in memory what it knew before
            // the child changed the file.
            Store::open(store);
            client.net->requests.clear();
            start({{"errno", 0}});
            const std::string version = Store::getText(g_KEY_SCRIPT_VERSION);
            expectAWholeVersion(version);
            // The server must be told the version that is really being read, or it could offer the
            // wrong update next.
            EXPECT_EQ(versionAsked(), version);
            // A stop may leave either version, but a run that got to its end must leave the one
            // that the row names.
            EXPECT_TRUE(!finished || version == row.end) << version;
            // And what the stop left does not stand in the way of the next pass.
            if (!finished && version != "106" && !std::string_view(row.end).empty()) {
                start({{"ver", 106}, {"size", sizeOf("updates/" + std::string(row.package))}, {"files", row.package}});
                tap("btn_update", 2);
                EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "106");
                expectAWholeVersion("106");
            }
            // Ends at the first step that fails, as the ones after it would mostly repeat the same
            // message.
            if (HasFailure()) return;
        }
        EXPECT_TRUE(finished);
    }
}

// Each file is on the disk before it is named, and the version before it is recorded.
TEST_F(AnUpdateOverAnother, TheVersionIsOnTheDiskBeforeItIsRecorded) {
    // Opens the store at a known path, so that the rename which records the version can be found
    // in the log.
    const std::string store = path("store.json");
    Store::open(store);
    Store::set(g_KEY_SCRIPT_VERSION, "105");
    offer106();
    disk = {.watching = true};
    tap("btn_update", 2);
    disk.watching = false;
    ASSERT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "106");
    const std::vector<std::string>& log = disk.log;
    // Gives the length of the log for a line that is missing, so a sync that never happened fails
    // the comparisons below just as a late one does.
    const auto at = [&](const std::string& line) { return std::ranges::find(log, line) - log.begin(); };
    const auto named = std::ranges::find_if(log, [](const std::string& line) {
        return line.starts_with("rename " + path("hot_update.current.")) &&
               line.ends_with(" " + path("hot_update.current"));
    });
    ASSERT_NE(named, log.end()) << "never named";
    // Searches only after the naming. A version recorded earlier is not found and fails the test.
    const auto recorded =
        std::ranges::find_if(named, log.end(), [&](const std::string& line) { return line.ends_with(" " + store); });
    ASSERT_NE(recorded, log.end()) << "never recorded";
    // The log has folders without a slash at the end, so the one that path("") ends with is cut
    // off. This sync is what makes the rename of the pointer last, and it has to fall between the
    // naming and the record.
    const std::string writable = "sync " + path("").substr(0, path("").size() - 1);
    EXPECT_TRUE(std::ranges::find(named, recorded, writable) != recorded)
        << "the name of the version in use is not on the disk when the version is recorded";
    int files = 0;
    for (auto line = log.begin(); line != named; ++line) {
        const auto parts = Strings::split(*line, " ");
        // Picks the renames that bring files into the version's folder. The word is checked first,
        // because a sync line has no third part to look at.
        if (parts[0] != "rename" || !parts[2].starts_with(path("hot_update.versions/"))) continue;
        ++files;
        EXPECT_LT(at("sync " + parts[1]), line - log.begin())
            << parts[2] << " was named before its bytes were on the disk";
    }
    // a.txt, d/c.txt and z1.txt to z9.txt. A wrong number would mean that some files came in by
    // another way than a synced rename.
    EXPECT_EQ(files, 11);
    const std::string folder = path("hot_update.versions/1");
    // The names of files are kept in their folders, so the folders have to be synced too: the
    // version's own, d inside it, and the one that holds the version.
    for (const std::string& inVersion : {folder, folder + "/d", path("hot_update.versions")})
        EXPECT_LT(at("sync " + inVersion), named - log.begin())
            << inVersion << " was not on the disk when it was named";
}

// A disk that fills at any step of the update: the player is asked to make room, what came whole stays, and the
// version in use stays whole.
TEST_F(AnUpdateOverAnother, ADiskThatFillsAtAnyStepAsksForRoomAndKeepsAWholeVersion) {
    // Reports no free space from the moment the steps begin to fail, and a tebibyte before that,
    // so the client meets the same disk whether it asks first or just writes.
    Package::setFreeSpaceQuery(
        [](const std::string&) { return disk.full() ? std::uintmax_t{0} : std::uintmax_t{1} << 40; });
    for (const From from : {olderBuildsFolder, namedFolder}) {
        SCOPED_TRACE(from == olderBuildsFolder ? "over an older build's folder" : "over a folder named in use");
        bool finished = false;
        for (int step = 1; !finished && step < 400; ++step) {
            SCOPED_TRACE(fmt::format("full from step {}", step));
            use105(from);
            // Starts the count of downloads afresh, so that the check at the end of the round
            // covers both the failed pass and the one that follows.
            client.net->requests.clear();
            offer106();
            disk = {.watching = true, .fullFrom = step};
            tap("btn_update", 2);
            // The package reaches this name by a rename once it has come whole. The log has to be
            // read before `disk` is reset, which empties it and makes room again.
            const bool downloaded = std::ranges::any_of(
                disk.log, [](const std::string& line) { return line.ends_with(" " + path("hot_update.work/0.zip")); });
            disk = {};
            finished = !offers("btn_retry");
            // Compares only the words before the place of the number, since the space to free
            // differs from step to step.
            const std::string askForRoom = Lang::NO_SPACE.text();
            EXPECT_TRUE(finished || promptText().starts_with(askForRoom.substr(0, askForRoom.find("%s"))))
                << promptText();

            start({{"errno", 0}});
            const std::string version = Store::getText(g_KEY_SCRIPT_VERSION);
            expectAWholeVersion(version);
            if (version != "106") {
                offer106();
                tap("btn_update", 2);
            }
            EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), "106");
            expectAWholeVersion("106");
            // If the package was complete when the disk filled, the second pass must use it: one
            // request over both passes.
            EXPECT_TRUE(!downloaded || fetches("106.zip") == 1) << "fetched again";
            if (HasFailure()) return;
        }
        EXPECT_TRUE(finished);
    }
}

TEST_F(HotUpdateOnAndroid, ASpoiltFileOfTheUpdateGivesWayToTheShippedOneAndTheUpdateIsDropped) {
    // Each file goes with a reader of its own kind, which answers true if it got the shipped
    // content. Every reader has to notice the spoilt file by itself, as nothing checks the
    // contents beforehand.
    const std::pair<std::string, std::function<bool()>> spoilt[] = {
        {"hot_update/protocols.json", [] { return Files::readJson("protocols.json").has("User_Login"); }},
        {"hot_update/res/layouts/host_sheet.xml", [] { return bool(XmlFile("layouts/host_sheet.xml").root()); }},
        {"hot_update/res/tables/DB_Tempui.tsv", [] { return SQL::getUI(1001) != "1001"; }},
        {"hot_update/banhao.png", [] { return Texture::load("banhao.png") != nullptr; }},
        {"hot_update/res/fonts/bold.ttf", [] { return Font::load("fonts/bold.ttf") != nullptr; }},
        {"hot_update/ui/PlaneOn/Plane_frame.glb", [] { return Model("ui/PlaneOn/Plane_frame").loaded(); }},
        {"hot_update/effects/burst.fx", [] { return ParticleEffect::load("burst") != nullptr; }},
    };
    for (const auto& [file, readsTheShippedOne] : spoilt) {
        SCOPED_TRACE(file);
        Files::writeAtomically(path(file), "<html><body>Bad gateway");
        Files::writeAtomically(path("hot_update/note.txt"), "of the same update");
        // With a version on record, the test can see that it is withdrawn together with the files.
        Store::set(g_KEY_SCRIPT_VERSION, "105");
        const CapturedLog log;
        start({{"errno", 0}});
        EXPECT_TRUE(readsTheShippedOne());
        EXPECT_EQ(log.diagnostics().size(), 1u);
        // The whole folder goes, with the sound note.txt in it, because the files of one update
        // belong together.
        EXPECT_FALSE(std::filesystem::exists(path("hot_update")));
        EXPECT_FALSE(Store::has(g_KEY_SCRIPT_VERSION));
        // Read a second time, now that the folder is gone, to see that the fallback lasts. The
        // single message was counted before this.
        EXPECT_TRUE(readsTheShippedOne());
    }
}

TEST_F(HotUpdateOnAndroid, AnUpdateThatTheDiskCannotHoldAsksForRoomAndKeepsWhatItHas) {
    constexpr std::uintmax_t MB = 1'000'000, MiB = 1 << 20;
    // A few kilobytes that unpack to 3 MiB.
    zip_t* archive = zip_open(path("draft.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    const std::string note = "unpacked";
    zip_file_add(archive, "note.txt", zip_source_buffer(archive, note.data(), note.size(), 0), 0);
    zip_file_add(archive, "zeros.bin", zerosSource(archive, 3 * MiB), 0);
    zip_close(archive);
    publish("big.zip", *Files::readPath(path("draft.zip")));
    // The true size of the download, a few kilobytes, so in the last case the shortage shows only
    // after the archive has been fetched and its entries are known.
    const Int packed = sizeOf("updates/big.zip");

    // The margin is 100 MiB. What the player is told to free counts the download, what it unpacks (as large as the
    // download until the archive tells) and the margin.
    const struct {
        const char* what;
        Int size;
        int silent;
        std::uintmax_t freeBytes;
        const char* toFree;
        int fetchedBeforeRoom;
    } cases[] = {
        {"a package larger than the disk", Int{419 * MB}, 0, 300 * MB, " 642.86 MB", 0},
        {"the same, applied silently", Int{419 * MB}, 1, 300 * MB, " 642.86 MB", 0},
        {"one that fits the disk but not what it unpacks", packed, 0, 102 * MiB, " 1.05 MB", 1},
    };
    int ver = 7;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        forgetUpdates();
        freeDisk(row.freeBytes);
        client.net->requests.clear();
        start({{"ver", ver}, {"size", row.size}, {"files", "big.zip"}, {"silent", row.silent}});
        if (!row.silent) tap("btn_update");
        client.advance(1);
        // Reports the failure and goes on with the next case; the taps below need the prompt that
        // is missing here.
        if (!offers("btn_retry")) {
            ADD_FAILURE() << "applied without asking for room";
            continue;
        }
        // In the first two cases 419 MB to fetch, as much again to unpack and 104.86 MB of margin,
        // less 300 MB free, make 642.86 MB. In the last the package is already there: 3 MiB and
        // the margin of 100 MiB, less 102 MiB free, make 1 MiB, shown as 1.05 MB.
        EXPECT_TRUE(Strings::contains(promptText(), row.toFree)) << promptText();
        EXPECT_EQ(fetches("big.zip"), row.fetchedBeforeRoom);
        EXPECT_EQ(sizeOf("hot_update.zip"), 0);
        EXPECT_FALSE(Files::exists("note.txt"));

        // Once there is room, what came whole is not fetched again.
        freeDisk(std::uintmax_t{1} << 40);
        client.net->requests.clear();
        tap("btn_retry");
        tap("btn_update", 1);
        // One request over both passes: a package that came before the room ran out is not fetched
        // now, and one that was never begun is.
        EXPECT_EQ(fetches("big.zip"), 1 - row.fetchedBeforeRoom);
        EXPECT_EQ(Files::read("note.txt"), note);
        EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), std::to_string(ver));
        ++ver;
    }
}

TEST_F(HotUpdateOnAndroid, APackageKeptFromAStoppedRunServesOnlyTheVersionSizeAndSignatureOfferedNow) {
    // Enough entries that the unpacking takes frames.
    const auto package = [](const std::string& note) {
        // The random entries make two packages differ even where their notes have the same length,
        // while the archive's size follows from the lengths alone.
        Entries entries{{"note.txt", note}};
        for (int number = 0; number < 40; ++number)
            entries.emplace_back(fmt::format("f{}.bin", number), randomBytes(99));
        return zipOf(entries);
    };
    const std::string kept = package("106");
    const struct {
        std::string ver, note, bytes;
    } offeredNow[] = {
        {"107", "107", package("107")},                 // a newer version under the same name
        {"106", "106, longer", package("106, longer")}, // the same version at another size
        {"106", "601", package("601")},                 // the same version and size, signed anew
    };
    // The third case is only worth something if its size is the same as that of the kept package,
    // so that the size cannot give it away.
    ASSERT_EQ(offeredNow[2].bytes.size(), kept.size());
    for (const bool whole : {true, false})
        for (const auto& [ver, note, bytes] : offeredNow) {
            SCOPED_TRACE(
                fmt::format("{} of {} bytes, after a {} package", ver, bytes.size(), whole ? "whole" : "partial"));
            forgetUpdates();
            publish("p.zip", kept);
            start({{"ver", 106}, {"size", std::ssize(kept)}, {"files", "p.zip"}});
            // A whole package is left by stopping the game while it unpacks, a partial one by
            // cutting the download at 1000 bytes.
            if (whole) {
                stopWhileUnpacking();
            } else {
                // The download is cut off after its first kilobyte.
                client.net->faults = [](const HttpRequest& request) {
                    sandbox::InProcessNet::Fault fault;
                    if (request.url.ends_with("p.zip"))
                        fault.mangle = [](HttpResponse& response) {
                            response = {0, response.body.substr(0, 1000), "cut"};
                        };
                    return fault;
                };
                tap("btn_update");
                client.net->faults = {};
                ASSERT_EQ(sizeOf("hot_update.zip"), 1000);
            }
            ASSERT_FALSE(Store::has(g_KEY_SCRIPT_VERSION)) << "recorded before it was stopped";

            // Puts other bytes and their signature under the same name. A client that reused the
            // kept package, or added the rest of the new one to it, would not arrive at the new
            // note.
            publish("p.zip", bytes);
            start({{"ver", ver}, {"size", std::ssize(bytes)}, {"files", "p.zip"}});
            tap("btn_update");
            EXPECT_EQ(Files::read("note.txt"), note);
            EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), ver);
        }
}

TEST_F(HotUpdateOnAndroid, AStartUsesAVersionOnlyIfItWasAppliedWholeAndOtherwiseTheShippedFiles) {
    // What an older build left when it was stopped while it moved version 106 over 105 file by file: the files that
    // it moved, those that it set aside, those still waiting, and the list of them under a version's number, which
    // the oldest builds did not keep. Or a folder of 106 and what names it as the one in use.
    enum Leftover { halfway, moved, named, none };
    // Writes the older builds' list: the mark and the names of the files to move. The cases also
    // pass names that lead out of the folder, which must not be followed.
    const auto list = [](std::string_view mark, const std::vector<std::string>& names) {
        Value journal{{"mark", std::string(mark)}, {"files", Value::list()}};
        for (const std::string& name : names) journal.edit("files").push(name);
        return Json::encode(journal);
    };
    const auto pointer = [](const std::string& folder) {
        return Json::encode({{"folder", folder}, {"version", "106"}});
    };
    const struct {
        const char* what;
        Leftover leftover;
        /// The older build's list of what it moved, or what names the folder.
        std::optional<std::string> note;
        const char* recorded;
        std::optional<std::string> inUse; ///< what a.txt reads, or none for the shipped files
        bool removalFails = false;
    } cases[] = {
        {"a move halfway, under the recorded number", halfway, list("105", {"a.txt", "z1.txt"}), "105", {}},
        {"a move halfway, of a version without a number", halfway, list("", {"a.txt", "z1.txt"}), "", {}},
        {"a move halfway, by a build that kept no list", halfway, {}, "105", {}},
        {"a truncated list", halfway, R"({"mark":"104","files":["a.t)", "105", {}},
        {"an empty list", halfway, "", "105", {}},
        {"a list that is none", halfway, "<html><body>Bad gateway", "105", {}},
        {"a list without one of the names", halfway, list("104", {"z1.txt"}), "105", {}},
        {"a name out of the folder", halfway, list("104", {"a.txt", "z1.txt", "../outside.txt"}), "105", {}},
        {"an absolute name", halfway, list("104", {"a.txt", "z1.txt", path("a_folder_of_the_player/x")}), "105", {}},
        {"a move halfway that cannot be removed", halfway, list("105", {"a.txt", "z1.txt"}), "105", {}, true},
        {"a fallback to the shipped files that was not recorded", none, {}, "105", {}},
        {"a move done and recorded", moved, list("106", {"a.txt", "z1.txt"}), "106", "106"},
        {"a folder named in use, recorded or not", named, pointer("1"), "105", "106"},
        {"a name of a folder that is none", named, "<html><body>Bad gateway", "106", {}},
        {"a name of a folder that is gone", named, pointer("2"), "106", {}},
        {"a name of a folder elsewhere", named, pointer("../a_folder_of_the_player"), "106", {}},
        {"an absolute name of a folder", named, pointer(path("a_folder_of_the_player")), "106", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        forgetUpdates();
        // These two are what the names that lead outside point at. They are checked after each
        // start and must stay as they are.
        Files::writeAtomically(path("outside.txt"), "the player's");
        Files::writeAtomically(path("a_folder_of_the_player/a.txt"), "the player's");
        // Where "../outside.txt" leads from a folder inside hot_update.work. Following that name
        // in the list could move this file over the one above.
        Files::writeAtomically(path("hot_update.work/outside.txt"), "planted");
        if (row.leftover == halfway || row.leftover == moved) {
            Files::writeAtomically(path("hot_update/a.txt"), "106");
            Files::writeAtomically(path(row.leftover == halfway ? "hot_update.work/files/z1.txt" : "hot_update/z1.txt"),
                                   "106");
            if (row.leftover == halfway) Files::writeAtomically(path("hot_update.work/aside/a.txt"), "105");
            // No list and an empty one are different cases: without a value no file is written,
            // with an empty text an empty file is.
            if (row.note) Files::writeAtomically(path("hot_update.work/moving"), *row.note);
        }
        if (row.leftover == named) {
            for (const char* name : {"a.txt", "z1.txt"})
                Files::writeAtomically(path("hot_update.versions/1/") + name, "106");
            Files::writeAtomically(path("hot_update.current"), *row.note);
        }
        Store::set(g_KEY_SCRIPT_VERSION, row.recorded);
        // The folder that older builds moved into can be neither renamed nor removed.
        if (row.removalFails)
            disk = {.watching = true, .refused = [](const std::string& name) {
                        // Matches the folder itself and what lies in it. The slash keeps
                        // hot_update.work and hot_update.versions out, which only begin alike.
                        return name == path("hot_update") || name.starts_with(path("hot_update/"));
                    }};
        // With the removal refused, the first run has to ignore a folder that it cannot get rid
        // of. The second run finds the disk willing again, and after it the folder must be gone.
        for (int run = 1; run <= (row.removalFails ? 2 : 1); ++run) {
            SCOPED_TRACE(run);
            client.net->requests.clear();
            start({{"errno", 0}});
            disk = {};
            EXPECT_EQ(Files::read("a.txt"), row.inUse);
            EXPECT_EQ(Files::exists("z1.txt"), row.inUse.has_value());
            // The server is told the same as what is read: "106" when the update is in use, and no
            // version when the shipped files are.
            EXPECT_EQ(versionAsked(), row.inUse.value_or(""));
            EXPECT_EQ(Store::getText(g_KEY_SCRIPT_VERSION), row.inUse.value_or(""));
            EXPECT_EQ(Files::readPath(path("outside.txt")), "the player's");
            EXPECT_EQ(Files::readPath(path("a_folder_of_the_player/a.txt")), "the player's");
        }
        EXPECT_FALSE(row.removalFails && std::filesystem::exists(path("hot_update")));
    }
}

TEST_F(HotUpdateOnAndroid, AnAppPackageIsVerifiedEvenWhenItIsAllThere) {
    publish("app.apk", "genuine");
    // Both texts have 7 bytes, the size on offer, so only the signature can tell that the file
    // already there is not the published one.
    Files::writeAtomically(path("sdcard/app.apk"), "planted");
    start({{"ver", 9}, {"compel", 1}, {"apksize", 7}, {"apkfile", "app.apk"}});
    EXPECT_FALSE(installed());
    // The retry fetches the package itself, which takes the place of the other file before it is
    // installed.
    tap("btn_retry");
    tap("btn_confirm");
    EXPECT_TRUE(installed());
    EXPECT_EQ(Files::readPath(path("sdcard/app.apk")), "genuine");
}

TEST_F(HotUpdateOnAndroid, AnErrorPageIsNoConfiguration) {
    client.net->faults = [](const HttpRequest&) {
        // The body is valid JSON, so the reply has to be turned down for its status of 500.
        return sandbox::InProcessNet::Fault{.mangle = [](HttpResponse& response) { response = {500, "{}"}; }};
    };
    start({});
    EXPECT_EQ(client.stage.scene().find<Label>("lbl_text")->text(), Lang::NO_CONFIGURATION.text());
    client.net->faults = {};
    tap("btn_retry");
    EXPECT_TRUE(offers("img_splash"));
}

TEST_F(HotUpdateOnAndroid, AConfigurationThatDripsOrIsOfTheWrongKindsCountsAsNone) {
    using Fault = sandbox::InProcessNet::Fault;
    // Takes the real reply, changes one field and encodes it again, so that the rest stays valid
    // and the changed field alone decides.
    const auto changing = [](std::function<void(Value&)> change) {
        return Fault{.mangle = [change](HttpResponse& response) {
            Value reply = Json::decode(response.body);
            change(reply);
            response.body = Json::encode(reply);
        }};
    };
    const std::pair<std::string, Fault> cases[] = {
        {"drips", {.delayFrames = static_cast<int>(45 / frameSeconds)}},
        {"a number", changing([](Value& reply) { reply.set("login_url", 12345); })},
        {"too long", changing([](Value& reply) { reply.set("login_url", "http://" + std::string(100000, 'a')); })},
        {"no web address", changing([](Value& reply) { reply.set("order_create_url", "file:///etc/passwd"); })},
        {"a text switch", changing([](Value& reply) { reply.set("sdk_pack", "1"); })},
    };
    for (const auto& [what, fault] : cases) {
        SCOPED_TRACE(what);
        // Spoils the configuration request and no other. The handler refers to the fault of this
        // pass and is replaced before the pass ends.
        client.net->faults = [&](const HttpRequest& request) {
            return request.url.ends_with("/bireport") ? fault : Fault{};
        };
        start({});
        // Longer than the client waits, yet shorter than the 45 s after which the delayed reply
        // would come. The other faults have failed well before.
        client.advance(31);
        ASSERT_TRUE(offers("btn_retry"));
        EXPECT_EQ(client.stage.scene().find<Label>("lbl_text")->text(), Lang::NO_CONFIGURATION.text());
        client.net->faults = {};
        tap("btn_retry");
        EXPECT_TRUE(offers("img_splash"));
    }
}

TEST(HotUpdate, Rules) {
    const std::string configured = "https://cdn/game/v1/";
    // With both a server and a path the address is built anew with http. With only one of them,
    // the scheme and the other part are kept from the configured address.
    EXPECT_EQ(HotUpdate::redirectedPackageUrl(configured, "s", "p"), "http://s/p/");
    EXPECT_EQ(HotUpdate::redirectedPackageUrl(configured, "s", ""), "https://s/game/v1/");
    EXPECT_EQ(HotUpdate::redirectedPackageUrl(configured, "", "p"), "https://cdn/p/");
    EXPECT_EQ(HotUpdate::redirectedPackageUrl(configured, "", ""), configured);
    // 4000 bytes are 0.004 MB, which would round to nothing; the least that is shown is 0.01. The
    // next line shows that zeros at the end are left off.
    EXPECT_EQ(HotUpdate::megabytes(4000), "0.01");
    EXPECT_EQ(HotUpdate::megabytes(1500000), "1.5");
    // No list at all lets everyone in, but an empty list, checked below, lets nobody in. Names are
    // compared whole, so "ab" does not admit "a".
    EXPECT_TRUE(HotUpdate::isInWhiteList({}, "a"));
    EXPECT_TRUE(HotUpdate::isInWhiteList("b,a", "a"));
    EXPECT_FALSE(HotUpdate::isInWhiteList("ab", "a"));
    EXPECT_FALSE(HotUpdate::isInWhiteList("", "a"));
    // The size stands apart from the words, in both languages.
    for (const Lang::Text& prompt : {Lang::UPDATE_TIP, Lang::UPDATE_TIP3, Lang::NO_SPACE})
        for (const std::string_view text : {prompt.cn, prompt.en})
            EXPECT_TRUE(Strings::contains(text, " %s MB")) << text;
}

} // namespace
} // namespace sortie
