/*
 * Shows a strip of ranks around the one in `_viewed`, with its bonuses and, for the player's own
 * rank, the gains and price of the next. refreshData derives `_rank` and `_next` from `_viewed`,
 * and the drawing methods read those two rows. Slides and promotions both go through view, which
 * redraws and then turns the strip. A promotion takes a detour: rankUp sends the request, promoted
 * pushes a notice, and this screen's own handler for that notice calls view.
 */
#include "app/controller/MarqueeController.h"
#include "app/data/PlayerData.h"
#include "app/data/SoldierRankData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/SoldierRank/HonorScreen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr int slotCount = 7, middleSlot = 4;
// A shorter slide, or one of exactly this length, changes nothing.
constexpr float shortestSlide = 40;
constexpr Int rankMarquee = 1101;
/// From this rank on, the announcement is the server's to make.
constexpr Int firstHighRank = 7;

/// A column of the rank table, which also names its line in the layout.
struct Bonus {
    std::string_view column;
    Int caption = 0;
    bool isPercent = false;
};
constexpr Bonus bonuses[] = {
    {"attack", 110735},
    {"hp", 110747},
    {"physicalDefense", 110697},
    {"magicDefense", 110698},
    {"harmDecrease", 110708, true},
    {"critResis", 110788, true},
    {"dodge", 110789, true},
};

/// The ladder of military ranks: the player slides back through those held, and rises to the next.
class PlayerHonor final : public HonorScreen {
    void initWidget() override {
        markTab({"btn_SoldierRank", "btn_Honor"}, 1);
        _viewed = PlayerData.milRank;
    }

    void initText() override {
        for (const Bonus& bonus : bonuses) {
            // Some of these captions run on into a value elsewhere, and end in a colon for that.
            const std::string caption = L(bonus.caption);
            // A caption without a colon stays whole, because find then gives npos and substr runs
            // to the end.
            lineOf(bonus).label("lbl_caption").setText(caption.substr(0, caption.find(':')));
        }
    }

    void controlRegister() override {
        onTap("btn_SoldierRank", [this] { btnSoldierRank(); });
        onTap("btn_activate", Sound::none, [this] { rankUp(); });
        widget("pnl_slide").onTouch([this](TouchPhase phase, const Touch& touch) {
            if (phase == TouchPhase::Ended) slide(touch.position.x - touch.start.x);
        });
    }

    void noticeRegister() override {
        refreshOn({Notice::DROPGUIDE_REFRESH, Notice::ARENA_FIGHT_BEGIN_SUCCESS});
        on(Notice::MILRANK_UPGRADE_SUCCESS, [this] {
            // Goes to the rank the player holds now, even if a lower one was in view.
            view(PlayerData.milRank, 1);
            Message::show(L(5307));
        });
    }

    void addGuide() override { addStepUI("Btn_soldierRank", "btn_SoldierRank"); }

    void btnClose() override {
        Global::UIPushNotice(Notice::EXP_BAR_REFRESH);
        close();
    }

    void btnSoldierRank() {
        GuideManager::countOn(name());
        open("SoldierRank");
        close();
    }

    void refreshData() override {
        _rank = SQL::getMilrank(_viewed);
        // An empty row is the sign for showBonus and showRankUp to hide what concerns the next
        // rank. That happens for a lower rank in view and at the top of the ladder.
        _next = _viewed == PlayerData.milRank ? SQL::getMilrank(_viewed + 1) : Row{};
    }

    void refreshUI() override {
        label("lbl_rank").setText(_rank["name"].toText());
        for (const Bonus& bonus : bonuses) showBonus(bonus);
        // The middle slot shows the viewed rank: with rank 5 in view, slots 1 to 7 show ranks 2 to
        // 8.
        for (int slot = 1; slot <= slotCount; ++slot) showSlot(slot, _viewed + slot - middleSlot);
        showRankUp();
    }

    Widget& lineOf(const Bonus& bonus) { return widget(fmt::format("pnl_{}", bonus.column)); }
    // The price of a promotion stands in the row of the rank being left, not in that of the rank
    // gained. These three tests therefore speak of the player's next promotion only while the
    // player's own rank is viewed.
    bool lacksMedals() const { return SoldierRankData.militaryUpgradeTimes < _rank["military"].toInt(); }
    bool lacksExploit() const { return PlayerData.exploit < _rank["honourNum"].toInt(); }
    bool lacksGold() const { return PlayerData.gold < _rank["gold"].toInt(); }

    void showBonus(const Bonus& bonus) {
        Widget& line = lineOf(bonus);
        const Int now = _rank[bonus.column].toInt(), next = _next[bonus.column].toInt();
        line.label("lbl_now").setText(bonusText(now, bonus.isPercent));
        line.widget("pnl_next").setVisible(bool(_next));
        const std::string gain = bonusText(next - now, bonus.isPercent);
        // Compared as text, so that a gain too small to be seen counts as none: 4 hundredths of a
        // percent becomes "0.0%", the same as zero, and the gain stays hidden.
        const bool gains = gain != bonusText(0, bonus.isPercent);
        line.label("lbl_next")
            .setText(bonusText(next, bonus.isPercent))
            .setColor(gains ? Colors::var_green : Colors::var_white);
        line.label("lbl_gain").setText("( +" + gain + " )").setVisible(gains);
    }

    void showSlot(int slot, Int rankId) {
        const Row rank = SQL::getMilrank(rankId);
        // There is one arrow fewer than slots, as each stands between a slot and the next. This
        // comes before the early return below, so that an arrow beside a missing rank is hidden
        // too.
        if (slot < slotCount) showArrow(widget(fmt::format("pnl_arrow{}", slot)), rankId);
        Widget& cell = widget(fmt::format("pnl_rank{}", slot));
        cell.setVisible(bool(rank));
        if (!rank) return;
        const bool isHeld = rankId <= PlayerData.milRank;
        cell.image("img_icon").setPicture(Asset::path("rank/", rank["icon"])).setGrey(!isHeld);
        cell.label("lbl_name").setText(rank["name"].toText());
        cell.widget("img_lock").setVisible(!isHeld);
        cell.widget("pnl_sparkle").setVisible(isHeld);
    }

    /// The arrow that leads on from a rank.
    void showArrow(Widget& arrow, Int rankId) {
        // An arrow needs a rank at both ends, so none leads into the lowest rank or out of the
        // highest.
        arrow.setVisible(SQL::getMilrank(rankId) && SQL::getMilrank(rankId + 1));
        // For a player of rank 5 the arrow from 4 to 5 is green, the one from 5 to 6 yellow and
        // the one from 6 to 7 gray.
        const char* picture = rankId < PlayerData.milRank    ? Asset::ARROW_GREEN
                              : rankId == PlayerData.milRank ? Asset::ARROW_YELLOW
                                                             : Asset::ARROW_GRAY;
        for (const char* chevron : {"img_1", "img_2", "img_3"}) arrow.image(chevron).setPicture(picture);
    }

    void showRankUp() {
        widget("pnl_cost").setVisible(bool(_next));
        if (!_next) return;
        const Row medal = SQL::getMilitary(_rank["military"]);
        // Missing medals change the caption to the medal required; missing exploit or gold only
        // dims the button and turns the cost red. rankUp tests all three again before it sends.
        button("btn_activate")
            .setText(lacksMedals() ? L(110045, {medal["level"], medal["rank"]}) : L(110050))
            .setBright(!lacksMedals() && !lacksExploit() && !lacksGold());
        showCost("pnl_exploit", ATTR_CODE::EXPLOIT, _rank["honourNum"].toInt(), lacksExploit());
        showCost("pnl_gold", ATTR_CODE::GOLD, _rank["gold"].toInt(), lacksGold());
    }

    void showCost(std::string_view holder, Int currency, Int amount, bool isShort) {
        ItemCell& cell = ItemCell::in(widget(holder)).show({currency, TOOL_TYPE::ATTR, amount});
        cell.onTap([this, currency] { showWhereToGet(currency); }, Sound::none);
        cell.label("lbl_Chain").setColor(isShort ? Colors::var_red : Colors::var_green);
    }

    // A finger that moves left brings the next higher rank, one that moves right the next lower.
    // However long the slide, it moves by one rank, and it stops at 0 and at the player's own
    // rank.
    void slide(float travel) {
        if (travel < -shortestSlide && _viewed < PlayerData.milRank)
            view(_viewed + 1, 1);
        else if (travel > shortestSlide && _viewed > 0)
            view(_viewed - 1, -1);
    }

    void view(Int rankId, int step) {
        _viewed = rankId;
        // Must come before the turn, which moves widgets that already show their new contents.
        refresh();
        turnCarousel("pnl_rank", slotCount, step);
        turnCarousel("pnl_arrow", slotCount - 1, step);
        widget("pnl_mask").setVisible(true);
        after(turnSeconds, [this] {
            widget("pnl_mask").setVisible(false);
            button("btn_activate").setTouchEnabled(true);
        });
    }

    void rankUp() {
        // Medals are tested first, since they are earned on the other tab, then exploit, then
        // gold. If both exploit and gold are short, the popup is about exploit.
        if (lacksMedals()) return void(confirm(L(29032), L(110046), [this] { btnSoldierRank(); }));
        if (lacksExploit() || lacksGold()) {
            showWhereToGet(lacksExploit() ? ATTR_CODE::EXPLOIT : ATTR_CODE::GOLD);
            // The button is registered without a sound, so the tap is made audible here.
            return Music::playEffect(Sound::baseButton);
        }
        // It takes taps again once the strip has turned after the promotion, or at once when it was refused.
        button("btn_activate").setTouchEnabled(false);
        send(
            "Player_UpgradeMilRank", {}, [this](const Value& reply) { promoted(reply); },
            [this] { button("btn_activate").setTouchEnabled(true); });
    }

    void promoted(const Value& reply) {
        if (PlayerData.milRank < firstHighRank)
            MarqueeController::announceOwn(rankMarquee, PlayerData.name, {PlayerData.milRank});
        // Reaches the handler in noticeRegister, which turns the strip to the new rank and so
        // gives the button its taps back.
        Global::UIPushNotice(Notice::MILRANK_UPGRADE_SUCCESS, reply);
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
        Music::playEffect("otherGrow");
    }

    Int _viewed = 0;
    Row _rank;
    /// Only while the player's own rank is viewed, and there is a higher one.
    Row _next;
};

const ScreenEntry<PlayerHonor> entry{"PlayerHonor",
                                     {.layout = "Honor",
                                      .banner = true,
                                      .bannerCoin = BannerCoin::PlayerHonor,
                                      .noBannerAni = true,
                                      .footer = true,
                                      .background = Background::common}};

} // namespace
} // namespace sortie
