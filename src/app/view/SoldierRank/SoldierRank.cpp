/*
 * Shows the next medal to activate with its price and neighbours, and the sum of what the active
 * ones give. refreshData takes `_medal` from the shared SoldierRankData, and the drawing methods
 * compare it with the player's stars, gold and count of active medals. A tap on the upgrade button
 * checks stars and gold and then sends the request. Its reply is stored in the shared data first,
 * and only then is the screen redrawn, the strip turned and the raised bonus flashed.
 */
#include "app/controller/MarqueeController.h"
#include "app/controller/PlayerController.h"
#include "app/controller/SoldierRankController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/SoldierRankData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/util/SpriteAction.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/SoldierRank/HonorScreen.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace SoldierRankController;

constexpr int slotCount = 5, middleSlot = 3;
constexpr Int medalsPerLevel = 5, helpRow = 11, medalMarquee = 1301;
constexpr double guideDelay = 0.5;

/// An attribute that medals raise, and its line in the layout.
struct Total {
    Int attribute = 0;
    std::string_view line;
    bool isPercent = false;
};
constexpr Total totals[] = {
    {PLANE_ATTR::ATTACK, "pnl_attack"},
    {PLANE_ATTR::HP, "pnl_hp"},
    {PLANE_ATTR::PHYSICAL_DEFENSE, "pnl_physicalDefense"},
    {PLANE_ATTR::MAGIC_DEFENSE, "pnl_magicDefense"},
    {PLANE_ATTR::CRIT, "pnl_crit", true},
    {PLANE_ATTR::HIT, "pnl_hit", true},
    {PLANE_ATTR::DAMAGE_RAISE, "pnl_harmRaise", true},
};

/// The rank tab. It also serves as a go-to while the medals are closed.
void btnHonor() {
    // The ladder opens before this screen closes.
    Dialogs::showDialog("PlayerHonor");
    if (Dialogs::isOpen("SoldierRank")) Dialogs::closeDialog("SoldierRank");
}
const GoToEntry toLadder{"SoldierRank:btnHonor", [](const Value&) { btnHonor(); }};

/// The chain of medals: the next one with its costs, its neighbours, and what all active ones add up to.
class SoldierRank final : public HonorScreen {
    void initWidget() override {
        markTab({"btn_SoldierRank", "btn_Honor"}, 0);
        TaskCodeHelp::runPlistAni(widget("pnl_medal"), "jungong2", 20, 12, {.yOffset = -40});
    }

    void controlRegister() override {
        onTap("btn_upgrade", Sound::none, [this] { activate(); });
        onTap("btn_Honor", Sound::tabSwitch, btnHonor);
        bindHelp("btn_help", Sound::baseButton, L(5411), helpRow);
    }

    void noticeRegister() override { refreshOn({Notice::UPDATE_HOMECITY_INFO}); }

    void addGuide() override {
        addStepUI("Btn_upgrade", "btn_upgrade");
        addStepUI("Btn_close", "btn_close");
    }

    void btnClose() override {
        GuideManager::countOn(name());
        close();
    }

    void refreshData() override { _medal = SoldierRankData.getStarNum(); }

    void refreshUI() override {
        showStanding();
        showTotals();
        // Without a medal row there is nothing to price or draw, but the standing and the totals
        // above are still shown.
        if (!_medal) return;
        label("lbl_medal").setText(_medal["name"].toText());
        label("lbl_medal_bonus").setText(bonusOf(_medal));
        showCosts();
        showMedals();
    }

    static std::string bonusOf(Row medal) {
        // An attrValue of 150 gives "+1.5%" where isExtremely is 1, and "+150" otherwise.
        return "+" + bonusText(medal["attrValue"].toInt(), medal["isExtremely"] == 1);
    }
    bool takesWhiteStars() const { return _medal["starType"] == WHITE_STARS; }
    bool lacksStars() const { return getStarBalance(_medal) < _medal["starNum"].toInt(); }
    bool lacksGold() const { return PlayerData.gold < _medal["gold"].toInt(); }

    void showStanding() {
        const Int active = SoldierRankData.militaryUpgradeTimes, stage = SoldierRankData.militaryStage;
        // With no active medal there is no row to take a rank from, so the text names the stage
        // alone.
        label("lbl_stage")
            .setText(active == 0 ? L(5408, {stage}) : L(110047, {stage, SQL::getMilitary(active)["rank"]}));
        // Counts the medals within the current level: 12 active ones leave 2, while 14 leave 4,
        // one short of the full five, which has its own text. At 0, 5 or 10 the level has just
        // begun.
        const Int inLevel = active % medalsPerLevel;
        label("lbl_progress")
            .setText(inLevel == 0                    ? L(5413)
                     : inLevel == medalsPerLevel - 1 ? L(111265)
                                                     : L(5412, {inLevel}));
    }

    void showTotals() {
        std::map<Int, AttrTotal> earned = getAttrTotals();
        for (const Total& total : totals) {
            // An attribute that no active medal raises gets a zero here, with the percent sign
            // taken from the table above. One that is present keeps its own sum and flag.
            const AttrTotal sum = earned.try_emplace(total.attribute, AttrTotal{0, total.isPercent}).first->second;
            widget(total.line).label("lbl_total").setText("+" + bonusText(sum.value, sum.isPercent));
        }
    }

    void showCosts() {
        // `_medal` stays on the last medal once all are active, so the count then reaches its id.
        // With 29 active and medal 30 next, 29 is below 30 and the price shows; with 30 active the
        // price and the button go.
        const bool isComplete = SoldierRankData.militaryUpgradeTimes >= _medal.id();
        widget("pnl_cost").setVisible(!isComplete);
        image("img_star").setPicture(Asset::getStarImg(takesWhiteStars() ? "chapterNormal" : "chapterElite"));
        label("lbl_star")
            .setText(_medal["starNum"].toInt())
            .setColor(lacksStars() ? Colors::var_red : Colors::var_white);
        label("lbl_star_owned").setText(fmt::format("({})", getStarBalance(_medal)));
        label("lbl_gold").setText(_medal["gold"].toInt()).setColor(lacksGold() ? Colors::var_red : Colors::var_white);
        button("btn_upgrade").setBright(!lacksStars() && !lacksGold()).setVisible(!isComplete);
    }

    void showMedals() {
        for (int slot = 1; slot <= slotCount; ++slot) {
            // The middle slot holds `_medal`: for id 8 the slots show 6 to 10. Ids before the
            // first or after the last medal have no row, and their slots are hidden.
            const Row medal = SQL::getMilitary(_medal.id() + slot - middleSlot);
            Image& icon = image(fmt::format("img_icon_medal{}", slot));
            icon.setVisible(bool(medal));
            // Slots after the middle are grey; the middle one keeps its colour although it may
            // still wait to be activated.
            if (medal) icon.setPicture(Asset::path("merit/", medal["icon"])).setGrey(slot > middleSlot);
        }
    }

    // Stars are tested before gold, so a player short of both is sent after stars first. The kind
    // of star decides whether that leads to the normal chapters or to the elite ones. The button
    // itself is silent, so each way out has to make its own sound where one is wanted.
    void activate() {
        if (lacksStars() && takesWhiteStars())
            confirm(L(29032), L(110048), [this] { open("Chapter"); });
        else if (lacksStars())
            confirm(L(29032), L(110049), [this] { openEliteChapters(); });
        else if (lacksGold())
            showWhereToGet(ATTR_CODE::GOLD);
        else
            send("SoldierRank_Activate", {}, [this](const Value& reply) { activated(reply); });
    }

    void openEliteChapters() {
        if (!Unlock::isElite(true)) return Music::playEffect(Sound::baseButton);
        open("Chapter", {.param = {{"mapType", WarState::WAR_MAP_TYPE_ELITE}}});
    }

    void activated(const Value& reply) {
        GuideManager::countOn(name());
        GuideManager::checkShowWithDelay(*this, guideDelay);
        Music::playEffect("otherGrow");
        // Must precede refresh, which reads the next medal, the count and the stage from the
        // shared data; otherwise the old medal would be drawn again.
        SoldierRankController::storeStage(reply);
        if (reply.has("attack")) PlayerController::updateForce(reply["attack"].toInt());
        refresh();

        // Keeps a tap during the turn from sending another activation.
        button("btn_upgrade").setTouchEnabled(false);
        after(turnSeconds, [this] { button("btn_upgrade").setTouchEnabled(true); });
        turnCarousel("img_icon_medal", slotCount, 1);

        // refresh has already moved `_medal` on to the next one, so the medal just activated is
        // looked up by the code in the reply.
        const Row medal = SQL::getMilitary(reply["code"]);
        flashBonus(medal);
        // Medal 1 of level 1 is announced, medal 1 of level 2 is not, and medal 2 of level 2 is
        // again.
        const bool opensLaterLevel = medal["level"].toInt() >= 2 && medal["rank"] == 1;
        if (!opensLaterLevel)
            MarqueeController::announceOwn(medalMarquee, PlayerData.name,
                                           {medal["level"].toText(), medal["rank"].toText()});
        Global::UIPushNotice(Notice::REFRESH_SOLDIERRANKENTRY);
    }

    void flashBonus(Row medal) {
        const auto total = std::ranges::find(totals, medal["type"].toInt(), &Total::attribute);
        // An attribute without a line in `totals` has nowhere to flash.
        if (total == std::end(totals)) return;
        Widget& line = widget(total->line);
        Label& bonus = line.label("lbl_attr_add");
        bonus.setText(bonusOf(medal)).setVisible(true);
        SpriteAction::setBlinkOnce(bonus, 1, 2, false, true);
        TaskCodeHelp::runPlistAni(line, "jungong1", 11, 12, {.loops = 1, .scale = {1.35f, 1}});
    }

    /// The next to activate, or the last once all are active.
    Row _medal;
};

const ScreenEntry<SoldierRank> entry{
    "SoldierRank",
    {.layout = "soldierRank", .banner = true, .noBannerAni = true, .footer = true, .background = Background::common}};

} // namespace
} // namespace sortie
