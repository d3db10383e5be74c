/*
 * Sets the player's fight buff by one request, whose type tells the gold inspire from a buff
 * picked for diamonds. The gold tab shows the buff in force from MiningWarData, and the diamond
 * tab shows _chosenType, which stays local until it is bought. After a gold purchase a rolling
 * text may cover the result for a while. That text is a tagged node on the stage's scene and not a
 * part of the popup, so changing tabs and closing must both remove it.
 */
#include "app/data/MiningWarData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

namespace sortie {
namespace {

constexpr Int goldTab = 1, diamondTab = 2;
constexpr Int buffs = 5;
// Sent as the type of a gold purchase; a purchase for diamonds sends the buff's own number, from 1
// to 5.
constexpr Int goldInspire = 0;
constexpr int rollTag = 66666;
constexpr int rollTexts = 20;
// In hundredths of a per cent, so the made-up values run from 0 to 20.
constexpr Int rollMostHundredths = 2000;
constexpr int rollFontSize = 24;

std::string buffName(Int type) {
    return SQL::getMiningWarBuff(type)["name"].toText();
}

/// The bonus of a buff bought with diamonds: the highest of its top range, in per cent.
double diamondValue(Int type) {
    const std::vector<Int> range = Strings::splitInts(SQL::getMiningWarBuff(type)["rang3"].toText());
    // If rang3 holds 1000 and 1500, the second number is the top and gives 15. With fewer than two
    // numbers the value is 0.
    return range.size() > 1 ? static_cast<double>(range[1]) / 100 : 0;
}

void showBuff(Label& line, Int type, double percent) {
    if (type == 0) return void(line.setText(L(111417)).setTextColor(Colors::Beige));
    line.setText(L(111416, {buffName(type), percent})).setTextColor(Colors::var_green);
}

/// Buys a boost for the next mining-war fight: the staff's pick for gold, after a roll, or the player's for diamonds.
class MiningWarInspire final : public Screen {
    void controlRegister() override {
        onTap("btn_goldTab", Sound::baseButton, [this] { chooseTab(goldTab); });
        onTap("btn_diamondTab", Sound::baseButton, [this] { chooseTab(diamondTab); });
        onTap("btn_confirm", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_buyGold", Sound::windowClose, [this] { buy(goldInspire); });
        onTap("btn_choose", Sound::windowClose, [this] { toggleList(); });
        onTap("btn_buyDiamond", Sound::windowClose, [this] { buy(_chosenType); });
    }

    void onEnter() override {
        // The choice starts from the buff in force and must be loaded before refreshUI(), which
        // draws the diamond tab from it.
        loadChosen();
        get<RecyclingView>("lsv_buff").setVisible(false);
        refreshUI();
    }

    void btnClose() override {
        stopRoll();
        close();
    }

    void loadChosen() { _chosenType = MiningWarData.fightBuff.buffType; }

    void refreshUI() override {
        markTab({"btn_goldTab", "btn_diamondTab"}, static_cast<int>(_tab - 1));
        widget("pnl_gold").setVisible(_tab == goldTab);
        widget("pnl_diamond").setVisible(_tab == diamondTab);
        drawGold();
        drawDiamond();
    }

    void drawGold() {
        label("lbl_goldPrice").setText(MiningWarData.config("inspireGold"));
        // Together with the label made visible below, this undoes what startRoll() switched off,
        // so drawing the gold tab also serves as the end of a roll.
        button("btn_buyGold").setEnabled(true);
        Label& line = label("lbl_goldBuff");
        line.setVisible(true);
        showBuff(line, MiningWarData.fightBuff.buffType, static_cast<double>(MiningWarData.fightBuff.buffValue) / 100);
    }

    void drawDiamond() {
        label("lbl_diamondPrice").setText(MiningWarData.config("inspireDiamond"));
        // What diamonds buy: a boost that the staff picked for gold is offered at its diamond value too.
        showBuff(label("lbl_diamondBuff"), _chosenType, diamondValue(_chosenType));
        // With no buff chosen the purchase would be the gold inspire at a diamond price.
        button("btn_buyDiamond").setEnabled(_chosenType != 0);
        std::vector<Int> types;
        for (Int type = 1; type <= buffs; ++type) types.push_back(type);
        fillList("lsv_buff", types, [this](Widget& row, Int type) {
            row.label("lbl_buff")
                .setText(L(111416, {buffName(type), diamondValue(type)}))
                .setTextColor(Colors::var_green);
            row.button("btn_select").setEnabled(type != _chosenType);
            onTap(row.button("btn_select"), Sound::baseButton, [this, type] { choose(type); });
        });
    }

    void chooseTab(Int tab) {
        // The roll lies on the scene, above the popup's own panels, and would otherwise go on over
        // the other tab.
        stopRoll();
        _tab = tab;
        refreshUI();
    }

    void toggleList() {
        Widget& list = widget("lsv_buff");
        list.setVisible(!list.visible());
    }

    void choose(Int type) {
        _chosenType = type;
        // The tap came from a row of the open list, so toggling closes it.
        toggleList();
        drawDiamond();
    }

    void buy(Int type) {
        send("MiningWar_SetFightBuff", {{"type", type}}, [this, type] {
            // A diamond purchase has nothing left to reveal and closes the popup. A gold one keeps
            // it open to show which buff came out.
            if (type != goldInspire) {
                Global::UIPushNotice(Notice::SET_MININGWAR_FIGHT_BUFF_SUCCESS);
                return close();
            }
            loadChosen();
            Global::UIPushNotice(Notice::SET_MININGWAR_FIGHT_BUFF_SUCCESS);
            // The roll plays only if the gold now held covers the price of another inspire;
            // otherwise the new buff is shown directly.
            if (PlayerData.gold >= static_cast<Int>(MiningWarData.config("inspireGold"))) return startRoll();
            drawGold();
        });
    }

    /// Twenty made-up boosts, ever slower, before the real one shows.
    void startRoll() {
        button("btn_buyGold").setEnabled(false);
        label("lbl_goldBuff").setVisible(false);
        Node& scene = stage().scene();
        // Takes away a roll that is still there, so that two texts never run over each other.
        scene.removeChildByTag(rollTag);
        Label& roll = scene.addChild(makeNode<Label>(""), ZOrder::effects);
        roll.setFontSize(rollFontSize).setTextColor(Colors::var_green);
        // The text is a child of the scene, so the anchor's place in the popup has to be converted
        // to the scene's coordinates.
        roll.setTag(rollTag).setPosition(scene.toLocal(widget("pnl_anchor").worldPosition()));
        Random& random = Random::shared();
        std::vector<Action> steps;
        double pause = 0.02;
        for (int text = 1; text <= rollTexts; ++text) {
            // The first three pauses are 0.02, the fourth is 0.03 and the twentieth 0.19, which
            // makes 1.93 in all before the last delay.
            if (text > 3) pause += 0.01;
            // Goes round the buffs in order: texts 1 to 5 show types 1 to 5, and text 6 starts
            // again with 1.
            const Int type = (text - 1) % buffs + 1;
            const double value = static_cast<double>(random.between(0, rollMostHundredths)) / 100;
            steps.push_back(delay(pause));
            steps.push_back(call([&roll, line = L(111416, {buffName(type), value})] { roll.setText(line); }));
        }
        steps.push_back(delay(0.2));
        // The steps run on the scene's node, which does not depend on the popup, so the call back
        // into this screen is guarded in case it is gone.
        steps.push_back(call(whileAlive([this] { drawGold(); })));
        steps.push_back(removeSelf());
        roll.run(sequence(std::move(steps)));
    }

    static void stopRoll() {
        Node& scene = stage().scene();
        // With no roll under way there is nothing to find, so this may be called at any time.
        if (Node* roll = scene.childByTag(rollTag)) {
            roll->stopAllActions();
            roll->removeFromParent();
        }
    }

    Int _tab = goldTab;
    // 0 while nothing is chosen. It follows the buff in force on entry and after a gold purchase,
    // and the player's pick in between.
    Int _chosenType = 0;
};

const ScreenEntry<MiningWarInspire> entry{"MiningWarInspire", {.layout = "Mining_Inspire", .popup = true}};

} // namespace
} // namespace sortie
