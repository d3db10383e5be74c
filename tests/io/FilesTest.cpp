/*
 * Checks file lookup through search folders and the key-value store kept in a JSON file. The store
 * cases write through set and flush, then open the same path again, so that what they read has
 * come from disk. The later ones disturb the file in between: with broken JSON, with a directory
 * in its place, or by killing the process that writes it.
 */
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>

namespace sortie {
namespace {

TEST(Files, EarlierFoldersHideLaterOnesAndNamesCannotEscape) {
    const std::string root = Files::writableFolder();
    Files::writeAtomically(root + "shipped/a.txt", "old");
    Files::writeAtomically(root + "secret", "hidden");
    Files::setSearchPaths({root + "update", root + "shipped"});
    EXPECT_EQ(Files::read("a.txt"), "old");

    Files::writeAtomically(root + "update/a.txt", "new");
    // The earlier read found the shipped copy, so the cache has to be dropped before the new file
    // in the update folder can win.
    Files::purgeCache();
    EXPECT_EQ(Files::read("a.txt"), "new");
    // The file exists, but neither a parent step nor an absolute path may reach outside the search
    // folders.
    EXPECT_EQ(Files::read("../secret"), std::nullopt);
    EXPECT_EQ(Files::read(root + "secret"), std::nullopt);
}

TEST(Store, KeepsValuesAsTextAndSurvivesABrokenFile) {
    const std::string path = Files::writableFolder() + "store.json";
    Store::open(path);
    Store::set("music", 1);
    Store::set("privacy", true);
    Store::flush();
    Store::open(path);
    EXPECT_EQ(Store::getText("music"), "1");
    EXPECT_TRUE(Store::getBool("privacy"));

    Files::writeAtomically(path, "{\"music\":");
    const CapturedLog log;
    Store::open(path);
    EXPECT_TRUE(log.hasDiagnostic("store.json"));
    // With the broken file the stored 1 is gone, so the caller's default is returned.
    EXPECT_EQ(Store::getInt("music", 7), 7);
}

TEST(Store, AFileThatCannotBeWrittenIsOneDiagnosticAndTriedAgainLater) {
    namespace fs = std::filesystem;
    const std::string path = Files::writableFolder() + "blocked.json";
    Store::open(path);
    Store::set("music", 1);
    // A directory that is not empty now holds the file's name, so the file cannot be written
    // there.
    fs::create_directories(path + "/in the way");
    const CapturedLog log;
    for (int frame = 0; frame < 5000; ++frame) Store::flush();
    EXPECT_EQ(log.diagnostics().size(), 1u);

    fs::remove_all(path);
    // With the way clear, the file must appear after more than one flush but within 1025. This
    // shows that a failed write is retried after a pause, not on each frame.
    int frames = 0;
    while (!fs::exists(path) && frames < 5000) Store::flush(), ++frames;
    EXPECT_GT(frames, 1);
    EXPECT_LE(frames, 1025);
    Store::open(path);
    EXPECT_EQ(Store::getInt("music"), 1);
}

TEST(Store, AKillDuringAFlushLeavesAWholeFile) {
    const std::string path = Files::writableFolder() + "store.json";
    constexpr std::size_t size = 100000;
    Store::open(path);
    Store::set("text", std::string(size, 'a'));
    Store::flush();
    for (int attempt = 1; attempt <= 8; ++attempt) {
        // The child sees 0 and rewrites the file without end until it is killed; the parent sees
        // the child's id and skips the loop.
        const pid_t writer = fork();
        for (int round = 0; writer == 0; ++round) {
            Store::set("text", std::string(size, static_cast<char>('a' + round % 26)));
            Store::flush();
        }
        // Delays from 7 to 56 milliseconds let the kill land at different points of a write.
        usleep(7000 * attempt);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        Store::open(path);
        // Each round writes the same length with another letter, so the length alone proves the
        // file whole, whichever round wrote it last.
        EXPECT_EQ(Store::getText("text").size(), size);
    }
}

} // namespace
} // namespace sortie
