#include "app/controller/SortController.h"
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Sort.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

using namespace ActivityController;

/// The cells of the day's gifts are smaller than the usual item cell, to stand in one row.
constexpr float dailyGiftSide = 94;

/// What the festival pages share: the node they work on, the picture, words and title that the server names.
class FestivalPage : public ActivityPage {
protected:
    /// The node's id as the claim requests carry it: a number for the show's own node, else the leaf's key as text.
    /// The title picture, hidden when the server names none.
    void showTitleIfNamed() {
        const ActShow* tab = show();
        const bool titled = tab && !tab->titlePic.empty();
        image("img_title").setVisible(titled);
        if (titled) image("img_title").setPicture(getTitlePicture(tab->titlePic));
    }

    /// The server's words, in which a backslash and an n stand for a line break.
    void showTip(std::string_view tipLabel) {
        if (const ActShow* tab = show())
            label(tipLabel).setText(Strings::replaceAll(Codec::urlDecode(tab->des), "\\n", "\n"));
    }

    ActId _node;
};

/// The festival's gift box, opened once. A tap on the box shows what it holds.
class ActFestival final : public FestivalPage {
    void initWidget() override { loadShownLayout("Act_Festival"); }

    void controlRegister() override {
        onTap("btn_get", "propGet", [this] { claim(); });
        onTap("btn_box", Sound::windowOpen, [this] { preview(); });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "RewardAct");
        showTitleIfNamed();
        showTip("lbl_tip");
        if (const ActShow* tab = show()) image("img_bg").setPicture(Asset::getFontImg(tab->imgBg));
        refresh();
    }

    void refreshData() override {
        const Value& detail = getActDetail(_node);
        _serial = 0;
        _box = {};
        for (const auto& [key, row] : detail.entries()) {
            _serial = key.toInt();
            _box = row;
            break;
        }
        _isGot = getActData(_node)["rewardGot"].has(std::to_string(_serial));
    }

    // A tree without the box's row shows neither box nor claim.
    void refreshUI() override {
        const bool hasBox = _box.has("imgBox");
        button("btn_box").setVisible(hasBox);
        if (hasBox) image("img_box").setPicture(Asset::getItemIcon(_box["imgBox"]));
        button("btn_get").setVisible(hasBox && !_isGot);
        widget("img_got").setVisible(hasBox && _isGot);
    }

    void preview() {
        const ActShow* tab = show();
        open("PlaneLotteryGiftPreview", {.param = {{"title", tab ? tab->name : std::string()},
                                                   {"gifts", _box["gifts"]},
                                                   {"state", _isGot ? -2 : -1}},
                                         .callback = whileAlive([this] { claim(); })});
    }

    void claim() {
        send("Activity_FestivalReward", {{"code", _serial}, {"actId", requestId(_node)}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    Int _serial = 0;
    Value _box;
    bool _isGot = false;
};

/// The festival's gift of the day: the event's days are spans of 24 hours from its beginning.
class ActFestivalRewardWithDay final : public FestivalPage {
    void controlRegister() override {
        onTap("btn_get", "propGet", [this] { claim(); });
    }

    void noticeRegister() override {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (_node && changed.has(*_node)) refresh();
        });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "RewardAct");
        showTitleIfNamed();
        showTip("lbl_tip");
        if (const ActShow* tab = show()) image("img_bg").setPicture(Asset::getActBgImg(tab->imgBg));
        refresh();
        showCountdown("lbl_time", showId());
    }

    // The day is read again with every change, so that a page left open over midnight, whose claim the server then
    // gives the new day, shows that day rather than offering the old one again.
    void refreshData() override { _day = getEventDay(_node); }

    void refreshUI() override {
        label("lbl_day").setText(L(3001, {_day}));
        const Value& gift = getActDetail(_node)[_day];
        // A day for which the server sent no gift shows that there is none, rather than an empty panel.
        const bool hasGift = gift.has("gifts");
        const bool isGot = getActData(_node)["rewardGot"].has(_day);
        widget("pnl_item").setVisible(hasGift);
        widget("lbl_none").setVisible(!hasGift);
        if (hasGift) showRewards(widget("pnl_gifts"), gift["gifts"], dailyGiftSide);
        button("btn_get").setVisible(hasGift && !isGot);
        widget("img_got").setVisible(hasGift && isGot);
    }

    void claim() {
        send("Activity_FestivalRewardWithDay", {{"actId", requestId(_node)}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            refresh();
        });
    }

    Int _day = 1;
};

/// A good of the souvenir shop as the page shows it.
struct Souvenir {
    StoreRow row;
    Int bought = 0;
    std::optional<Int> left; ///< Of today's limit, when the row has one for the player.

    bool isSoldOut() const { return left && *left <= 0; }
};

/// The festival's exchange shop, paid in festival coins within daily limits by VIP level.
class ActFestivalExchange final : public FestivalPage {
    void initWidget() override { loadShownLayout("Act_FestivalExchange"); }

    void controlRegister() override {
        onTap("btn_add", Sound::windowOpen, [this] { findCoins(); });
    }

    // The notices of a payment come before its reply has been applied: the coins are read again once they have
    // changed, and the rows once the node's own state has.
    void noticeRegister() override {
        refreshOn({Notice::ACTIVITY_FESTIVAL_EXCHANGE_SUCCESS, Notice::RECHARGE_BUY});
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (_node && changed.has(*_node)) refresh();
        });
        on(Notice::UPDATE_HOMECITY_INFO, [this] {
            if (PlayerData.festivalCoin != _shownCoins) refresh();
        });
    }

    void onEnter() override {
        _node = getCurAct(showId(), "ExchangeAct");
        showTitleIfNamed();
        if (const ActShow* tab = show()) image("img_bg").setPicture(Asset::getFontImg(tab->imgBg));
        widget("btn_help").setVisible(false);
        refresh();
        showCountdown("lbl_time", showId());
    }

    void refreshData() override {
        const Value& times = getActData(_node)["exchangeTimes"];
        _rows.clear();
        for (const Value& record : getActDetail(_node)) {
            Souvenir good{.row = StoreRow::from(record)};
            good.bought = times[std::to_string(good.row.code)].toInt();
            good.left = timesLeft(good);
            _rows.push_back(std::move(good));
        }
        Sort::by(_rows, SortController::actFestivalExchangeSortTable, [](const Souvenir& good) {
            return Value{{"isBought", good.isSoldOut()}, {"price", good.row.price}};
        });
    }

    void refreshUI() override {
        _shownCoins = PlayerData.festivalCoin;
        label("lbl_coin").setText(_shownCoins);
        _currencyIcon = currencyIcon();
        image("img_coin").setPicture(_currencyIcon);
        fillList("lsv_goods", _rows, [this](Widget& cell, const Souvenir& good) { drawGood(cell, good); });
    }

    /// The currency of the first row stands for all of them.
    std::string currencyIcon() const {
        const std::optional<Goods> currency = _rows.empty() ? std::nullopt : currencyOfBuyWay(_rows.front().row.buyWay);
        return currency ? Asset::getItem84Icon(SQL::getItem(currency->code)["picture"]) : std::string();
    }

    /// Nothing when the row has no daily limit, or none for the player's VIP level.
    static std::optional<Int> timesLeft(const Souvenir& good) {
        const std::vector<Int>& limits = good.row.limitPerDay;
        if (limits.empty() || limits.front() <= 0 || PlayerData.vipLv < 0 || PlayerData.vipLv >= std::ssize(limits))
            return std::nullopt;
        return limits[PlayerData.vipLv] - good.bought;
    }

    void drawGood(Widget& cell, const Souvenir& good) {
        ItemCell& item = ItemCell::in(cell.widget("pnl_item")).show(good.row.goods());
        item.setMark("btn_tips", false);
        const Row& itemRow = item.record().row;
        showGradeName(cell.label("lbl_name"), itemRow);
        showGlow(cell.widget("pnl_glow"), itemRow["grade"].toInt());
        cell.image("img_cost").setPicture(_currencyIcon);
        cell.label("lbl_cost")
            .setText(good.row.price)
            .setColor(good.row.price > PlayerData.festivalCoin ? Colors::var_red : Colors::var_white);
        Label& limit = cell.label("lbl_limit");
        limit.setVisible(good.left.has_value());
        if (good.left)
            limit.setText(good.isSoldOut() ? L(13048) : L(13038, {*good.left}))
                .setColor(good.isSoldOut() ? Colors::var_red : Colors::var_white);
        cell.button("btn_buy").setEnabled(!good.isSoldOut());
        onTap(cell.button("btn_buy"), Sound::baseButton, [this, good] { btnBuy(good); });
    }

    static void showGlow(Widget& holder, Int grade) {
        constexpr Int orangeGrade = 5;
        constexpr int frames = 16, framesPerSecond = 12;
        constexpr float scale = 134.f / ItemCell::side;
        holder.removeAllChildren();
        if (grade >= orangeGrade)
            TaskCodeHelp::runPlistAni(holder, "purpleItem", frames, framesPerSecond, {.scale = {scale, scale}});
    }

    void btnBuy(const Souvenir& good) {
        if (good.row.price > PlayerData.festivalCoin) return findCoins();
        if (good.row.window == 1) return void(open("BuyEnsure", {.data = Purchase{good.row, _node, requestId(_node)}}));
        StoreSales::sendPurchase(good.row, good.row.buyNum, requestId(_node),
                                 [goods = good.row.goods()](std::string_view notice) {
                                     Global::UIPushNotice(notice);
                                     SpecialEffects::showItemGot(std::vector{goods});
                                     Music::playEffect("storeBuy");
                                 });
    }

    void findCoins() { openPopup("DropGuide", {.param = ATTR_CODE::FESTIVAL_COIN}); }

    Int _shownCoins = 0;
    std::string _currencyIcon;
    std::vector<Souvenir> _rows;
};

/// A festival event that happens in the campaign: its words, the time left and the ways there.
class ActFestivalOther final : public FestivalPage {
    void initWidget() override { loadShownLayout("Act_FestivalOther"); }

    void controlRegister() override {
        onTap("btn_normal", Sound::windowOpen, [this] {
            open("Chapter", {.param = {{"mapType", WarState::WAR_MAP_TYPE_NORMAL}}});
        });
        onTap("btn_elite", Sound::windowOpen, [this] {
            if (Unlock::isElite(true)) open("Chapter", {.param = {{"mapType", WarState::WAR_MAP_TYPE_ELITE}}});
        });
    }

    void onEnter() override {
        showTitleIfNamed();
        showTip("lbl_tip");
        if (const ActShow* tab = show()) image("img_bg").setPicture(Asset::getFontImg(tab->imgBg));
        showCountdown("lbl_time", showId());
    }
};

constexpr Background festive = Background::festival;
const ScreenEntry<ActFestival> giftBox{"ActFestival", {.background = festive}};
const ScreenEntry<ActFestivalRewardWithDay> dailyGift{"ActFestivalRewardWithDay",
                                                      {.layout = "Act_NationalDay", .background = festive}};
const ScreenEntry<ActFestivalExchange> exchange{"ActFestivalExchange", {.background = festive}};
const ScreenEntry<ActFestivalOther> dropEvent{"ActFestivalOther", {.background = festive}};

} // namespace
} // namespace sortie
