/*
 * Lets the player turn one of three cards, then reveals the other two. The prizes are read from
 * ArenaData, so the choice settles which card shows the won prize and not what the prize is.
 * btnChoose locks the cards and times the two reveals; revealOthers then brings up the buttons for
 * leaving or fighting again. `_canFightAgain`, set in refreshData, decides both whether a rematch
 * is offered and which close button is used.
 */
#include "app/battle/BattleManager.h"
#include "app/battle/ResultModes.h"
#include "app/data/ArenaData.h"
#include "app/data/PlayerData.h"
#include "app/data/RaiderData.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

// Serves twice: as the layout that the screen is built from and as the source of the card
// animations in openGift.
constexpr std::string_view layoutName = "CardOrbit";
constexpr int cardCount = 3;
constexpr double turnDelay = .1, revealDelay = 1;
/// The rows of the arena's lesson that closing the cards covers.
constexpr Int arenaGuideRows = 3;

/// The pick of one card in three after a won arena fight or raid. The server has dealt them already.
class CardOrbit final : public Screen {
    void controlRegister() override {
        for (int number = 1; number <= cardCount; ++number)
            onTap(back(number), "propGet", [this, number] { btnChoose(number); });
        onTap("btn_close_0", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_fightAgain", Sound::windowClose, [this] { btnFightAgain(); });
    }

    void refreshData() override {
        // A rematch is offered only after a raid, and only while the bag holds none of the item
        // the raid was for.
        _canFightAgain = _extparam["type"] == RaiderWinMode::RAIDER &&
                         BagController::getItemNumInBagData(_extparam["code"].toInt(), TOOL_TYPE::ZBSP) == 0;
    }

    void addGuide() override {
        addStepUI("Btn_choose2", back(2));
        addStepUI("Btn_close", closeButton());
    }

    void btnChoose(int chosen) {
        GuideManager::hide();
        // All three are disabled at once, so a second tap during the delays cannot start another
        // reveal.
        for (int number = 1; number <= cardCount; ++number) back(number).setEnabled(false);
        label("lbl_3choose1").setVisible(false);
        _sparks = &TaskCodeHelp::createPuEffect(card(chosen), "varnel_up", {.scale = 30});
        // The chosen card opens 0.1 after the tap and the others 1 later, at 1.1. The buttons
        // appear only with the second step.
        run(sequence(delay(turnDelay), call([this, chosen] { openGift(card(chosen), true, 0); }), delay(revealDelay),
                     call([this, chosen] { revealOthers(chosen); })));
    }

    void revealOthers(int chosen) {
        // Counts unchosen cards only, so it indexes the list of other prizes. If card 2 was
        // chosen, card 1 takes entry 0 and card 3 takes entry 1.
        std::size_t place = 0;
        for (int number = 1; number <= cardCount; ++number) {
            if (number != chosen) openGift(card(number), false, place++);
            card(number).widget("img_nochoose").setVisible(false);
        }
        if (_sparks) _sparks->removeFromParent();
        closeButton().setVisible(true);
        widget("btn_fightAgain").setVisible(_canFightAgain);
        GuideManager::count(true);
    }

    static void openGift(Widget& card, bool isChosen, std::size_t place) {
        card.widget("Img_cardOut").setVisible(false);
        card.widget("Img_cardIn").setVisible(true);
        card.image("img_nochoose").setPicture(Asset::getCardOrbitBoxImg(isChosen));
        Widget& prizeFrame = card.widget("Img_itemBg");
        prizeFrame.setVisible(isChosen);
        // The chosen card plays from 0, the others join at 10, and both end at 20. The prize
        // frame's loop runs on the chosen card alone.
        TaskCodeHelp::playLayoutAni(card, layoutName, {.from = isChosen ? 0 : 10, .to = 20});
        if (isChosen) TaskCodeHelp::playLayoutAni(prizeFrame, layoutName, {.from = 10, .to = 50, .loop = true});

        const auto& dealt = isChosen ? ArenaData.ARENA_CARD_ORBIT_UPDATEITEM : ArenaData.ARENA_CARD_ORBIT_OTHERITEM;
        // If fewer prizes were dealt than there are cards, the card still turns but shows no
        // prize. With a single entry, place 1 stops here instead of reading past the end.
        if (place >= dealt.size()) return;
        showGradeName(card.label("txt_itemName"),
                      ItemCell::in(card.widget("Img_item")).show(dealt[place]).record().row);
    }

    void btnClose() override {
        // Which lesson the cards close is told by the fight that dealt them: the fight's experience may have raised
        // the player past the level at which the lesson began.
        if (_extparam["type"] == RaiderWinMode::PVP)
            GuideManager::count(false, arenaGuideRows);
        else if (_extparam["type"] == RaiderWinMode::RAIDER)
            GuideManager::count();
        close();
        // A non-empty `_param` is handed on to a follow-up dialog, so leaving the cards leads
        // straight to it.
        if (!_param.empty()) Dialogs::showDialog("PvpTopReward", {.param = _param});
    }

    void btnFightAgain() {
        // Energy equal to the cost is enough. When it falls short, the cards stay open beneath the
        // purchase dialog and the button can be tapped again.
        if (PlayerData.energy < RaiderData.ROB_ENERGY_COST) {
            open("BuySpy");
            return;
        }
        BattleManager.enterRaider(_extparam["fid"], _extparam["code"].toInt(), false);
        // Leaves by the same path as the close button, so the raid's lesson step is counted here
        // as well.
        btnClose();
    }

    Widget& card(int number) { return widget("PanelCard" + std::to_string(number)); }
    Widget& back(int number) { return card(number).widget("Img_cardOut"); }
    // The answer depends on `_canFightAgain`, so refreshData has to run before this is asked for
    // the right button.
    Widget& closeButton() { return widget(_canFightAgain ? "btn_close_0" : "btn_close"); }

    bool _canFightAgain = false;
    Handle<Node> _sparks;
};

const ScreenEntry<CardOrbit> entry{"CardOrbit", {.layout = layoutName, .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
