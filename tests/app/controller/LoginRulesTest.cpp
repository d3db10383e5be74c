/*
 * Checks the rules for portraits, role names and the server list, by calling them directly. The
 * server test fills the shared AppData.gameServerList, so its checks on an empty list have to come
 * first.
 */
#include "app/controller/RoleCreation.h"
#include "app/controller/ServiceArea.h"
#include "app/sdk/AppData.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

std::vector<Int> picturesFor(Int recommendedCamp) {
    std::vector<Int> pictures;
    for (const auto& portrait : RoleCreation::portraits(recommendedCamp)) pictures.push_back(portrait.picture);
    return pictures;
}

TEST(LoginRulesTest, TheRecommendedCampsPortraitsComeFirst) {
    // Camp 3 moves its portraits 15 and 14 to the front and leaves the rest in order. No portrait
    // belongs to camp 9, so nothing moves.
    EXPECT_EQ(picturesFor(3), (std::vector<Int>{15, 14, 1, 2, 3, 4, 13, 12}));
    EXPECT_EQ(picturesFor(9), (std::vector<Int>{1, 2, 3, 4, 15, 14, 13, 12}));
}

TEST(LoginRulesTest, ANamesFirstProblemIsTheOneTold) {
    // Width counts, not length: 16 small letters or 8 Chinese characters fit, and capitals count
    // double.
    const std::pair<std::string_view, Int> cases[] = {
        {"", 31005},
        {"jackass AND FAR TOO LONG", 31004},
        {"一二三四五六七八", 0},
        {"一二三四五六七八九", 31003},
        {"abcdefghijklmnop", 0},
        {"ABCD EFGH", 31003},
        {"a\tb", 31007},
    };
    for (const auto& [name, problem] : cases) EXPECT_EQ(RoleCreation::nameProblem(name), problem) << name;
}

TEST(LoginRulesTest, ServersArePagedByNumberAndTheLastIsTheNewest) {
    EXPECT_TRUE(ServiceArea::pagesOf(ServiceArea::listedServers()).empty());
    EXPECT_TRUE(ServiceArea::isNewest(std::ssize(ServiceArea::getServerInfo())));

    for (int sid = 1; sid <= 11; ++sid) AppData.gameServerList[std::to_string(sid)] = "root";
    EXPECT_EQ(ServiceArea::pagesOf(ServiceArea::listedServers()),
              (std::vector<ServiceArea::Page>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {11}}));
    EXPECT_TRUE(ServiceArea::isNewest(11));
    EXPECT_FALSE(ServiceArea::isNewest(10));
    // An unlisted server is named by its number.
    EXPECT_EQ(ServiceArea::serverName(5000), "s5000");
}

} // namespace
} // namespace sortie
