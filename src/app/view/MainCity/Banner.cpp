/*
 * Shows the currency strip and switches it between game coins, one shop's coin, campaign stars and
 * refresh cards. The free functions of Banner find the live BannerBar and pass the choice on; the
 * bar stores it in _buyCoinType, and refreshUIResource picks the panels and figures from it. The
 * tap handlers read the same field, so a tap on a coin concerns the coin on show. What has been
 * written before is kept in written, outside the screen, so a newly made bar still knows whether
 * to pulse.
 */
#include "app/view/MainCity/Banner.h"

#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/Currencies.h"
#include "app/data/SoldierRankData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/MainCity/GameCoins.h"

namespace sortie {
namespace {

// Each mode stands for one set of panels in setCoins, and several shop coins share TYPE_SHOP_COIN.
enum Mode { TYPE_GAME_COIN = 1, TYPE_SHOP_COIN, TYPE_CHAPTER_COIN, TYPE_REFRESH_CARD };

/// The first figures of each kind appear without a pulse, once in a run.
struct Written {
    bool gameCoins = false, shopCoin = false, stars = false;
    BannerCoin lastShopCoin = BannerCoin::game;
} written;
const StateEntry writtenEntry{"Banner", written, StateScope::run};

// The item code behind a coin, or nothing for kinds that have no single item, such as the game
// coins. MysShop has its code here although setShopCoins never shows it: btnBuyShopCoin needs it
// for the senior card button.
std::optional<Int> codeOf(BannerCoin coin) {
    switch (coin) {
    case BannerCoin::EquipStore: return ATTR_CODE::SKILL_POINT;
    case BannerCoin::MysShop: return CNSM_CODE::PF_COIN;
    case BannerCoin::TacticShop: return Resource::TOOL_120060;
    case BannerCoin::UnionStore: return ATTR_CODE::GUILD_COIN;
    case BannerCoin::WorldBossStore: return ATTR_CODE::BOSSCOIN;
    case BannerCoin::PvpStore: return ATTR_CODE::ARENA_COIN;
    case BannerCoin::SpyActionStore: return ATTR_CODE::SPYACTION_COIN;
    case BannerCoin::UnionScience: return ATTR_CODE::USCIENCE_POINT;
    case BannerCoin::MunitionStore: return ATTR_CODE::MUNITION_COIN;
    case BannerCoin::PlayerHonor: return ATTR_CODE::EXPLOIT;
    case BannerCoin::PlaneJuniorLotteryNew: return CNSM_CODE::DRAW_LOW;
    case BannerCoin::BattlefieldStore: return ATTR_CODE::BATTLEFIELD_COIN;
    case BannerCoin::ArenaWorldWarStore: return ATTR_CODE::TRON_COIN;
    default: return std::nullopt;
    }
}

Int countOf(Int code) {
    // A code that is a currency is read from its field; any other is counted in the bag. A
    // currency of 0 is still found, as the pointer and not the amount is tested.
    const Int* amount = Currencies::find(Currencies::fieldOf(code));
    return amount ? *amount : BagController::getToolNumBuyCode(code);
}

std::string iconOf(Int code) {
    return Asset::getItem84Icon(SQL::getItem(code)["picture"]);
}

// With a pulse, the new text appears when the figure is largest.
void write(Label& figure, const std::string& text, bool pulse) {
    // The text last asked for is kept on the label, so a refresh with an unchanged figure starts
    // no pulse. The callback reads it again when it runs: if 250 is followed by 240 during a
    // pulse, 240 is what appears.
    if (std::exchange(figure.attachment<std::string>("latest"), text) == text) return;
    if (pulse)
        TaskCodeHelp::showResChangeAni(figure, [&figure] { figure.setText(figure.attachment<std::string>("latest")); });
    else
        figure.setText(text);
}

/// Counts the game coins, a shop's coin, the campaign's stars or the refresh cards, as the top screen asks.
class BannerBar final : public Screen {
public:
    void setCoinVisible(BannerCoin coin) {
        _buyCoinType = coin;
        refreshUIResource();
    }

    void setResourceInvisible(bool invisible) {
        _resourceInvisible = invisible;
        refreshUIResource();
    }

private:
    void initWidget() override {
        image("btn_myrefresh/img_icon").setPicture(iconOf(CNSM_CODE::MYSREFRESH));
        image("btn_seniorcard/img_icon").setPicture(iconOf(CNSM_CODE::PF_COIN));
    }

    void controlRegister() override {
        for (const std::string_view name : {"btn_spy", "btn_oil", "btn_gold"})
            onTap(name, Sound::windowOpen, [this] { openUnlessGuided("Energy"); });
        onTap("btn_diamond", Sound::windowOpen, [this] { openUnlessGuided("Recharge"); });
        onTap("btn_coin", Sound::windowClose, [this] { btnBuyShopCoin(); });
        // Shares its handler with the shop coin. Its panel shows only in refresh card mode, where
        // _buyCoinType is MysShop and so leads to PF_COIN.
        onTap("btn_seniorcard", Sound::windowOpen, [this] { btnBuyShopCoin(); });
        onTap("btn_myrefresh", Sound::windowOpen, [this] { showWhereToGet(CNSM_CODE::MYSREFRESH); });
        onTap("btn_StarWhite", Sound::windowClose, [] { Footer::btnChapter(); });
        onTap("btn_Star", Sound::windowClose, [] {
            if (Unlock::isElite(true)) Footer::btnChapter({{"mapType", WarState::WAR_MAP_TYPE_ELITE}});
        });
    }

    void noticeRegister() override {
        refreshOn({Notice::UPDATE_HOMECITY_INFO});
        on(Notice::SHOP_COIN_CHANGED,
           [this](const Value& page) { setCoinVisible(DialogsData::traits(page.toText()).bannerCoin); });
    }

    // Gold and diamonds show in every mode, so this leaves the mode alone.
    void refreshUI() override { showGameCoins(*this, std::exchange(written.gameCoins, true)); }

    void refreshUIResource() override {
        // The order of the enum matters here. After the two special cases, everything declared
        // before chapterStars counts as a shop coin and everything from it onwards shows the
        // stars, so a new shop coin has to be declared before it.
        if (_buyCoinType == BannerCoin::game) return setGameCoins();
        if (_buyCoinType == BannerCoin::MysShop) return setMyshopRefresh();
        _buyCoinType < BannerCoin::chapterStars ? setShopCoins() : setChapterCoins();
    }

    void setCoins(Mode mode) {
        const auto setShown = [this](std::initializer_list<std::string_view> groups, bool shown) {
            for (const std::string_view group : groups) widget(group).setVisible(shown);
        };
        // Every group is set on each call, so nothing stays behind from the mode before. Hiding
        // the resources affects gold, diamonds, oil and energy alone: in shop mode with them
        // hidden, the shop's coin is all that remains.
        setShown({"pnl_btgold", "pnl_btdiamond"}, !_resourceInvisible);
        setShown({"pnl_btspy", "pnl_btoil"}, mode == TYPE_GAME_COIN && !_resourceInvisible);
        setShown({"pnl_btcoin"}, mode == TYPE_SHOP_COIN);
        setShown({"pnl_btStar", "pnl_btStarWhite"}, mode == TYPE_CHAPTER_COIN);
        setShown({"pnl_myrefresh", "pnl_seniorcard"}, mode == TYPE_REFRESH_CARD);
    }

    void setGameCoins() {
        setCoins(TYPE_GAME_COIN);
        refreshUI();
    }

    void setShopCoins() {
        setCoins(TYPE_SHOP_COIN);
        const bool isLaterWrite = std::exchange(written.shopCoin, true);
        const std::optional<Int> code = codeOf(_buyCoinType);
        if (!code) return;
        // Pulses only for a change in the same coin. The first figure appears plainly, a later
        // drop from 300 to 250 pulses, and a switch to another shop's coin appears plainly again.
        // The exchange stands apart from the && below, which would skip it at the first write and
        // leave the coin unrecorded.
        const bool isSameCoin = std::exchange(written.lastShopCoin, _buyCoinType) == _buyCoinType;
        write(label("lbl_coin"), ExWord::bigIntegerFormat(countOf(*code)), isLaterWrite && isSameCoin);
        image("img_coin").setPicture(iconOf(*code));
    }

    void setChapterCoins() {
        setCoins(TYPE_CHAPTER_COIN);
        // Read once for both labels, so that the white and the golden figure behave alike; a
        // second exchange would already return true.
        const bool pulse = std::exchange(written.stars, true);
        write(label("lbl_StarWhite"), std::to_string(SoldierRankData.whiteStars), pulse);
        write(label("lbl_Star"), std::to_string(SoldierRankData.goldenStars), pulse);
    }

    void setMyshopRefresh() {
        setCoins(TYPE_REFRESH_CARD);
        // These two figures are set directly and never pulse.
        label("lbl_myrefresh").setText(countOf(CNSM_CODE::MYSREFRESH));
        label("lbl_seniorcard").setText(ExWord::bigIntegerFormat(countOf(CNSM_CODE::PF_COIN)));
    }

    void openUnlessGuided(std::string_view screen) {
        // While a guide runs, these taps do nothing, so the player cannot leave its path here.
        if (!GuideManager::isGuideStart()) open(screen);
    }

    void btnBuyShopCoin() {
        // Checked here as well, since this handler does not go through openUnlessGuided.
        if (GuideManager::isGuideStart()) return;
        const std::optional<Int> code = codeOf(_buyCoinType);
        if (!code)
            Log::info("error: Banner:btnBuyShopCoin() set wrong coin type: {}", static_cast<int>(_buyCoinType));
        else if (*code == ATTR_CODE::ARENA_COIN)
            Message::show(L(110020));
        else
            showWhereToGet(*code);
    }

    void showWhereToGet(Int code) { openPopup("DropGuide", {.param = {{"code", code}}}); }

    BannerCoin _buyCoinType = BannerCoin::game;
    // Independent of the coin: it survives a change of mode and holds until it is set back.
    bool _resourceInvisible = false;
};

const ScreenEntry<BannerBar> entry{"Banner", {.layout = "banner_0"}};
const SeamEntry choosing{Seams::setCoinVisible, Banner::setCoinVisible};
const SeamEntry hiding{Seams::setResourceInvisible, Banner::setResourceInvisible};

// Looked up at every call and not kept, because the screen stack decides when the banner exists.
// The result may be null, which each caller below tests.
BannerBar* banner() {
    return Dialogs::find<BannerBar>("Banner");
}

} // namespace

void Banner::setCoinVisible(BannerCoin coin) {
    if (banner()) banner()->setCoinVisible(coin);
}

void Banner::setResourceInvisible(bool invisible) {
    if (banner()) banner()->setResourceInvisible(invisible);
}

Widget* Banner::panel(std::string_view name) {
    return banner() ? &banner()->widget(name) : nullptr;
}

} // namespace sortie
