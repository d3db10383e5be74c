/*
 * Runs the sortie-art program in a temporary project folder and judges it by its printed summary,
 * its exit status and the files it writes. A test writes recipes to art/a.art, calls build and
 * compares the returned log. Later builds in a test depend on the output and cache that earlier
 * ones left, so their order matters. The cache lies inside the project, so it goes when the folder
 * is removed.
 */
#include "engine/io/Files.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sortie {
namespace {

namespace fs = std::filesystem;

/// Runs the real art build on a small project of its own, with a cache of its own.
class ArtBuild : public testing::Test {
protected:
    ArtBuild() { fs::create_directories(_root / "tools/art"); }
    ~ArtBuild() override { fs::remove_all(_root); }

    void write(const std::string& path, const std::string& text) { Files::writeAtomically(_root / path, text); }
    std::string read(const std::string& path) { return Files::readPath(_root / path).value_or(""); }

    /// What the build printed.
    std::string build(const std::string& folder = "build") {
        // The shell changes into the project first, so the relative cache and log paths land
        // inside it. The quotes keep folders with spaces whole.
        const auto command = fmt::format("cd '{}' && XDG_CACHE_HOME=cache '{}sortie-art' . {} >log 2>&1",
                                         _root.string(), Files::programFolder(), folder);
        _succeeded = std::system(command.c_str()) == 0;
        return read("log");
    }

    void writeDot(const std::string& radius) {
        write("art/svg/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle r=")" +
                                     radius + R"(" fill="{{color}}"/></svg>)");
    }

    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path _root = fs::temp_directory_path() / fmt::format("sortie-art-test-{}", getpid());
    bool _succeeded = false;
};

TEST_F(ArtBuild, RemakesOnlyWhatAChangeReachesAndRemovesWhatIsGone) {
    writeDot("4");
    const std::string lines = "dot.png svg file=dot color=red\nsmall.png copy from=dot.png size=4\n";
    write("art/a.art", lines + "box.png plate fill=blue\n");
    EXPECT_EQ(build(), "art: 3 made, 0 from the cache, 0 unchanged, 0 failed\n");
    EXPECT_EQ(build(), "");

    const std::string before = read("build/res/small.png");
    writeDot("7");
    // small.png copies dot.png, so the new radius remakes both, while box.png stays unchanged.
    EXPECT_EQ(build(), "art: 2 made, 0 from the cache, 1 unchanged, 0 failed\n");
    EXPECT_NE(read("build/res/small.png"), before);

    write("art/a.art", lines);
    fs::remove(_root / "build/res/dot.png");
    // dot.png was deleted but its recipe and inputs are as before, so it comes back from the
    // cache. small.png is untouched, and box.png goes because no recipe names it now.
    EXPECT_EQ(build(), "art: 0 made, 1 from the cache, 1 unchanged, 0 failed\n");
    EXPECT_FALSE(fs::exists(_root / "build/res/box.png"));
}

TEST_F(ArtBuild, GivesTheSameBytesFreshOrCachedAndIgnoresADamagedCache) {
    write("art/a.art", "a.jpg scene size=64\nb.mp3 sound room=0.2 noise=\"hiss 900 0.1\"\n");
    build("first");
    EXPECT_EQ(build("cached"), "art: 0 made, 2 from the cache, 0 unchanged, 0 failed\n");
    // Cutting each cache entry to half its length must lead to a remake, not to a shortened
    // picture or sound.
    for (const auto& entry : fs::directory_iterator(_root / "cache/sortie-art/entries")) {
        fs::resize_file(entry.path(), entry.file_size() / 2);
    }
    EXPECT_EQ(build("fresh"), "art: 2 made, 0 from the cache, 0 unchanged, 0 failed\n");
    for (const std::string file : {"/res/a.jpg", "/res/b.mp3"}) {
        EXPECT_FALSE(read("first" + file).empty());
        EXPECT_EQ(read("cached" + file), read("first" + file));
        EXPECT_EQ(read("fresh" + file), read("first" + file));
    }
}

TEST_F(ArtBuild, ExpandsListsAndTablesAndPrefersANamedLine) {
    write("build/res/tables/DB_Tempitem.tsv", "id\ttype\tcolor\n1\t5\t\"red\n2\t5\t\"red\n3\t6\t\"red\n");
    write("art/a.art", "preset tile plate size=2 fill=white\n"
                       "item{id}.png tile each=item where=type:5 fill={color}\n"
                       "item2.png tile fill=blue\n"
                       "{red,blue}[1..2].png tile\n"
                       "    fill={red,blue} size=[1..2]\n");
    // Two rows have type 5, and the named item2.png takes the place of the generated one;
    // {red,blue}[1..2] gives four more, six in all. item1 takes size 2 from the preset and red
    // from its row, so it equals red2.
    EXPECT_EQ(build(), "art: 6 made, 0 from the cache, 0 unchanged, 0 failed\n");
    EXPECT_EQ(read("build/res/item1.png"), read("build/res/red2.png"));
    EXPECT_EQ(read("build/res/item2.png"), read("build/res/blue2.png"));
    EXPECT_NE(read("build/res/item1.png"), read("build/res/item2.png"));
}

TEST_F(ArtBuild, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"b.png paltte", "no kind 'paltte'"},
        {"b.png plate fil=red", "no use for 'fil'"},
        {"b.png plate fill=reed", "'reed' is not a colour"},
        {"b{1,2}.png plate size={1,2,3}", "needs 2 entries"},
        {"a.png plate", "already made at ./art/a.art:1"},
        {"b.png copy from=b.png", "made from itself"},
        {"b.png icon subject=nonesuch", "no symbol or glyph 'nonesuch'"},
        {"b{id}.png plate each=nonesuch", "no table 'nonesuch'"},
        {"b.plist frames count=2 effect=glow colour=red", "no use for 'colour'"},
        {"b.mp3 sound tone=\"bell H4 1\"", "'H4' is not a pitch"},
    };
    for (const auto& [line, message] : cases) {
        write("art/a.art", "a.png plate\n# A comment\n" + line + "\n");
        const std::string log = build();
        EXPECT_FALSE(_succeeded) << line;
        EXPECT_TRUE(log.starts_with("./art/a.art:3: ")) << log;
        EXPECT_NE(log.find(message), std::string::npos) << log;
    }
}

} // namespace
} // namespace sortie
