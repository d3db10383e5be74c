/*
 * Lays two overlays over a battle: the auto fight band and the spoken dialogue. Each is found
 * again by its name on the node, so repeated calls reuse one overlay instead of stacking them. The
 * band goes away through a notice or by removal, while the dialogue hides itself and stays for the
 * next line.
 */
#include "app/view/common/WarControllerViews.h"

#include "app/data/BesiegeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Component.h"

namespace sortie::WarController {
namespace {

constexpr char AUTO_FIGHT_NAME[] = "uiAutoFight";
constexpr char DIALOGUE_NAME[] = "Dialogue";
constexpr Int SPEAKER_ON_THE_LEFT = 1;
constexpr float BAND_GAP = 8;

/// Covers a battle or its result while stages follow each other by themselves. A tap offers to stop that.
class AutoFightOverlay final : public Component {
public:
    AutoFightOverlay() : Component("VS_auto") { setName(AUTO_FIGHT_NAME); }

    void refreshUI() override { widget("pnl_besiege").setVisible(BesiegeData.isTrigger); }

    /// Its top a little below the widget, but never lower than the screen's bottom edge.
    void placeUnder(const Widget& above) {
        Widget& band = widget("pnl_band");
        const float top = band.parent()->toLocal(above.toWorld({})).y - BAND_GAP;
        // The anchor is the top edge, so Y is where the top lies. A band 60 high with a wanted top
        // of 40 is put at 60 and covers 0 to 60.
        band.setAnchor({0.5, 1}).setY(std::max(top, band.height()));
    }

private:
    void initWidget() override { playTimeline({.loop = true}); }
    void controlRegister() override { onTap("pnl_main", Sound::windowOpen, askToStop); }
    void noticeRegister() override {
        on(Notice::REMOVE_AUTOFIGHT, [this] { dispose(); });
    }

    // The question outlives this overlay when the battle ends while it is open.
    static void askToStop() {
        const auto stop = [] {
            // The flag goes off before the notice is sent, so listeners find auto fight already
            // stopped. The overlay disposes of itself in answer.
            setAutoFight(false);
            Global::UIPushNotice(Notice::REMOVE_AUTOFIGHT);
        };
        Alerts::showAlert({.alertType = AlertType::TWO,
                           .alertTitle = L(110142),
                           .alertContent = L(110144),
                           .msgType = AlertLevel::TOP_ZORDER,
                           .yesCallback = stop});
    }
};

/// The lines that are spoken during a battle.
class BattleDialogue final : public Component {
public:
    BattleDialogue() : Component("VS_dialogue") { setName(DIALOGUE_NAME); }

    void say(Row line, const Callback& onDone) {
        setVisible(static_cast<bool>(line));
        // An empty row is the end of the dialogue: the panel has just been hidden, and the
        // callback runs. A first code without a row ends here too.
        if (!line) return onDone();
        const bool isLeft = line["picturePos"] == SPEAKER_ON_THE_LEFT;
        showSpeaker("left", line, isLeft);
        showSpeaker("right", line, !isLeft);
        label("lbl_content").setText(line["content"].toText());
        // The tap carries this line's row and the callback along, so each tap moves one nextCode
        // further until no row is found.
        onTap("panel_bg", [this, line, onDone] { say(SQL::getDialogue(line["nextCode"]), onDone); });
    }

private:
    void showSpeaker(const std::string& side, Row line, bool isSpeaking) {
        label("lbl_name_" + side).setText(line["name"].toText()).setVisible(isSpeaking);
        const std::string picture = line["picture"].toText();
        Image& head = image("img_head_" + side);
        // A speaker without a picture still shows the name.
        head.setVisible(isSpeaking && !picture.empty());
        if (head.visible()) head.setPicture("headImg/" + picture + ".png");
    }
};

template <class Overlay>
Overlay& overlayOn(Node& node, std::string_view name) {
    // A child of that name but of another type doesn't count, and a new overlay is added.
    if (auto* existing = dynamic_cast<Overlay*>(node.child(name))) return *existing;
    return node.addChild(makeNode<Overlay>(), ZOrder::effects);
}

const SeamEntry dialogues{Seams::resetDialogueInBattle, resetDialogueInBattle};

} // namespace

void addAutoFightUI(Node& node, const Widget* under) {
    AutoFightOverlay& overlay = overlayOn<AutoFightOverlay>(node, AUTO_FIGHT_NAME);
    // A reused overlay may date from before the trigger changed, so it is refreshed as well.
    overlay.refreshUI();
    if (under) overlay.placeUnder(*under);
}

void removeAutoFightUI(Node& node) {
    node.removeChild(AUTO_FIGHT_NAME);
}

void resetDialogueInBattle(Int code, Callback callbackFn, Node& coreLayer) {
    overlayOn<BattleDialogue>(coreLayer, DIALOGUE_NAME).say(SQL::getDialogue(code), callbackFn);
}

} // namespace sortie::WarController
