// Empty screens that ask the top bar for each of its modes.

#include "app/manager/core/Screen.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

ScreenTraits counting(BannerCoin coin) {
    return {.banner = true, .bannerCoin = coin, .footer = true, .background = Background::common};
}

const ScreenEntry<Screen> tills[] = {
    {"GameCoinTill", counting(BannerCoin::game)},
    {"ArenaCoinTill", counting(BannerCoin::PvpStore)},
    {"RefreshCardTill", counting(BannerCoin::MysShop)},
    {"StarTill", counting(BannerCoin::chapterStars)},
};

const drive::JourneyScreens onlyInJourneys{"GameCoinTill", "ArenaCoinTill", "RefreshCardTill", "StarTill"};

} // namespace
} // namespace sortie
