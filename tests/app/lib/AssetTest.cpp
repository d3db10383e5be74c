/*
 * Checks the paths that Asset and MusicData give for codes, grades and names, with the default or
 * empty path where there is no image or sound of its own.
 */
#include "app/lib/Asset.h"
#include "app/data/MusicData.h"
#include "app/sdk/Config.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Asset, ChoosesPathsByCode) {
    // These calls run while the array is built, so all of them see the language as it was before
    // it is set below.
    const std::pair<std::string, std::string> cases[] = {
        {Asset::getItemBgByQuality(0), "ui/Cell/img_36E.png"},
        {Asset::getItemBgByQuality(6), "ui/Cell/img_41_1.png"},
        {Asset::getPlaneBkgIconByGrade(6, true), "ui/Cell/imgpSP_41.png"},
        {Asset::getPlaneBkgIconByGrade(0), "ui/Cell/imgp_E.png"},
        {Asset::getRuneQualityImgByGrade(), "ui/Cell/RoundR.png"},
        {Asset::getFragBgByQuality(2), ""},
        {Asset::getBattleMap(7), "map/VS_map6.png"},
        {Asset::getBattleMap(9), "map/VS_map.png"},
        {Asset::getNormalWaveIcon(30), "ui/icon/IconPVE1_1.png"},
        {Asset::getStarImg("chapterElite", 0), "ui/Common/StarGray.png"},
        {Asset::getMainCityIcon2("City/bag_N"), "bag_N.png"},
        {Asset::getMoneyIconByType(1), "ui/Common/HUDItemDiom.png"},
        {Asset::getMoneyIconByType(5), "item84/100009.png"},
        {Asset::getMoneyIconByType(7), "item84/100005.png"},
        {Asset::getMoneyIconByType(15), "item84/100025.png"},
        {Asset::getMoneyIconByType(10), ""},
        {Asset::getMoneyIconByType(16), ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
    Config.LANGUAGE = "en";
    EXPECT_EQ(Asset::getMoneyIconByType(14), "ui/Common/HUDItemUSD.png");
}

// A name that climbs out by slash, by backslash or as a bare .. gives an empty path. In a..b the
// dots are only part of a file name, so it is kept.
TEST(Asset, NamesFromTheServerCannotLeaveTheResourceFolders) {
    EXPECT_EQ(Asset::getRoleHead("/../../../secret"), "");
    EXPECT_EQ(Asset::getActImg("..\\..\\secret"), "");
    EXPECT_EQ(Asset::getAirport(".."), "");
    EXPECT_EQ(Asset::getActImg("a..b"), "ui/Act/a..b.png");
}

// Names match by case: starGot has a file, stargot gives an empty path.
TEST(MusicData, SomeNamesShareAFile) {
    EXPECT_EQ(MusicData::effect("windowOpen"), "music/effect/baseButton.mp3");
    EXPECT_EQ(MusicData::effect("starGot"), "music/effect/starGot.mp3");
    EXPECT_EQ(MusicData::effect("stargot"), "");
    EXPECT_EQ(MusicData::music("level"), MusicData::music("homeCity"));
}

} // namespace
} // namespace sortie
