/*
 * Runs the floating chat button: dragging it to an edge, fading it when idle, opening the chat and
 * playing notices in its popup. ChatLayer takes the button over from the city's layout, and the
 * ChatButton functions reach it through the layer handle, doing nothing while that is empty.
 * Dragging and fading share the button, so each kind of movement has its own tag and wake ends the
 * fade and its timer before anything else begins. The resting place is saved through Record and
 * restored by refreshUI.
 */
#include "app/view/MainCity/ChatButton.h"

#include "app/battle/BattleUI.h"
#include "app/controller/NoticeController.h"
#include "app/data/ChatData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/view/MainCity/FloatingLayer.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr float drawOrder = 99;
/// The button keeps this far from the top and the bottom.
constexpr float edgeRoom = 100;
constexpr float popupOverlap = 16;
// The sides double as the horizontal anchor in turnTo and are stored with the position, so their
// values cannot be changed freely.
constexpr Int leftSide = 0, rightSide = 1;

constexpr std::string_view idleKey = "ChatBtnTimer";
// The first three ticks pass without effect and the fourth starts the fade.
constexpr int idleTicks = 3, idleOpacity = 100;
// Separate tags allow a fade to be stopped without ending a snap to the edge, and the other way
// round.
constexpr int fadeTag = 1, snapTag = 2;
constexpr double fadeSeconds = .5, snapSeconds = .2;

class ChatLayer final : public FloatingLayer {
public:
    explicit ChatLayer(Widget& button) : FloatingLayer("ChatButton", button, drawOrder), _button(button) {}

    Widget& chatButton() { return _button; }
    // Stops only the opening of the chat; dragging does not ask for it.
    bool isEnabled = true;

private:
    void controlRegister() override {
        Global::addTouchDrag(_button, {.onDrop = [this](Vec2 point) { btnChatDragEnd(point); },
                                       .onDrag = [this](Vec2 point) { btnChatDragMove(point); },
                                       .onTap = [this] { openChat({}); },
                                       .holdTicks = 0});
        ui_binding("btnNotice", [this](Widget&, const std::string&) { openChat(ChatState::TYPE_SYSTEM); });
    }

    void noticeRegister() override {
        on(Notice::CHAT_BTN_SETVISIBLE, [] {
            // A popup laid over the screen, as the where-to-get guide is, has its window where the button rests.
            const bool isWanted = DialogsData::showsChatButton(Dialogs::getCurDialogName(), NoticeData.isMainOnly) &&
                                  Dialogs::popupNames().empty();
            ChatButton::setChatBtnVisible(isWanted && !GuideManager::isGuideStart());
        });
        on(Notice::CHAT_BUTTON_RUN_NOTICE_ANI,
           [this](const Value& record) { runNoticeAni(EventNotice::from(record)); });
        on(Notice::CHAT_BUTTON_IN_VIS_NOTICE, [this] { inVisNotice(); });
    }

    void refreshUI() override {
        if (const auto stored = Record::getChatIconPos()) {
            // Turning comes first because it changes the anchor and moves the button to match. The
            // stored position belongs to the anchor of that side, so it has to be set last.
            turnTo(stored->side);
            // The window may have been taller when it was stored.
            _button.setPosition(static_cast<float>(stored->x), allowedY(static_cast<float>(stored->y)));
        }
        beginChatBtnTimer();
    }

    // ---- Dragging

    float allowedY(float y) const {
        // The limits hold for a button anchored at half its height. In a layer 1280 high, a button
        // of 80 needs room of 140, so y stays within 140 and 1140. std::clamp requires the lower
        // limit not to exceed the upper, so the layer must be at least 200 higher than the button.
        const float room = edgeRoom + _button.height() / 2;
        return std::clamp(y, room, height() - room);
    }

    void btnChatDragMove(Vec2 point) {
        // Ends the idle timer as well, so the button cannot fade while it is held; btnChatDragEnd
        // starts the timer again. A snap still under way is stopped because it would pull against
        // the finger.
        wake();
        _button.stopAction(snapTag);
        const float half = _button.width() / 2;
        _button.setAnchor(Global::getTouchAnchorPoint(_button));
        _button.setPosition(std::clamp(point.x, half, width() - half), allowedY(point.y));
    }

    void btnChatDragEnd(Vec2 point) {
        // In a layer 720 wide, a drop at 359 goes to the left edge at x 0, and one at 360 to the
        // right edge at x 720. The target is saved, not the point of release, so the record is
        // right even if the snap is cut short. turnTo must come before the move, since dragging
        // has changed the anchor.
        const Int side = point.x < width() / 2 ? leftSide : rightSide;
        const Vec2 target{side == leftSide ? 0 : width(), allowedY(point.y)};
        turnTo(side);
        Record::setChatIconPos({target.x, target.y, side});
        _button.run(moveTo(snapSeconds, target).eased(Ease::SineOut), snapTag);
        beginChatBtnTimer();
    }

    // Anchors the button on that side without moving it, and puts the popup on the other.
    void turnTo(Int side) {
        const Vec2 anchor{static_cast<float>(side), .5f};
        // The middle of the chosen edge is measured under the old anchor and then becomes the
        // position under the new one, so nothing jumps. For a button 80 wide on the left, the
        // popup starts at x 64 and runs to the right; on the right side it ends at x 16 and runs
        // to the left.
        const Vec2 edge = toLocal(_button.toWorld({anchor.x * _button.width(), _button.height() / 2}));
        _button.setAnchor(anchor).setPosition(edge);
        widget("pnl_popup").setAnchor(anchor).setX(side == leftSide ? _button.width() - popupOverlap : popupOverlap);
        image("img_bg").setFlipped(side == rightSide);
    }

    // ---- Fading

    void wake() {
        Clock::removeTimeFun(idleKey);
        _button.stopAction(fadeTag);
        _button.setOpacity(255);
    }

    void beginChatBtnTimer() {
        // Removes a timer that is still running under the same key, so each call starts the count
        // afresh.
        wake();
        _idle = 0;
        everySecond(idleKey, [this] {
            if (++_idle <= idleTicks) return;
            _button.run(fadeTo(fadeSeconds, idleOpacity), fadeTag);
            Clock::removeTimeFun(idleKey);
        });
    }

    // ---- The chat and its notices

    void openChat(const Value& tab) {
        // Tested before isEnabled, so that in battle the player gets the message even from a
        // disabled button.
        if (BattleUI::isInBattle()) return void(Message::show(L(111111)));
        if (!isEnabled) return;
        beginChatBtnTimer();
        send("Chat_Login", {{"guildId", UnionData.guildId}, {"uid", PlayerData.uid}},
             [this, tab] { open("ChatMain", {.param = tab}); });
    }

    void runNoticeAni(const EventNotice& notice) {
        constexpr double pause = .1, slide = .5, lastPause = .2;
        // Without a new timer, so the button stays bright during the animation; showTitle starts
        // the timer at its end.
        wake();
        widget("pnl_popup").setVisible(true);
        image("img_system").setPicture(Asset::getNoticeIconImg(SQL::getNotice(notice.eventCode)["icon"], true));

        Label& message = label("lbl_message");
        // An earlier notice's sequence must end before the text changes, or it would go on moving
        // the label and put its own title in. The label goes back to x 0 before its start is read,
        // and its width is measured only after the new text is set.
        message.stopAllActions();
        message.setText(NoticeController::getSimpleDes(notice)).setX(0);
        const Vec2 start = message.position();
        // A text 500 wide in a crop of 200 slides to x -300, which brings its end into view.
        const Vec2 end{widget("pnl_crop").width() - message.width(), start.y};
        const auto showTitle = [this, &message, notice] {
            message.setText(NoticeController::getTitle(notice));
            beginChatBtnTimer();
        };
        // One round takes 1.2 seconds, so with two rounds and the last pause the title replaces
        // the text after 2.6 seconds.
        const Action thereAndBack = sequence(delay(pause), moveTo(slide, end), delay(pause), moveTo(slide, start));
        message.run(sequence(repeat(thereAndBack, 2), delay(lastPause), call(showTitle)));
    }

    void inVisNotice() {
        widget("pnl_popup").setVisible(false);
        label("lbl_message").setText("");
    }

    Widget& _button;
    int _idle = 0;
};

Handle<ChatLayer> layer;

const SeamEntry enabling{Seams::setChatButtonEnabled, ChatButton::setBtnEnabled};
const SeamEntry showing{Seams::setChatBtnVisible, ChatButton::setChatBtnVisible};
const SeamEntry disposing{Seams::disposeChatButton, ChatButton::dispose};

} // namespace

void ChatButton::create(Widget& button) {
    FloatingLayer::adopt(layer, button);
}

void ChatButton::dispose() {
    if (layer) layer->dispose();
}

Widget* ChatButton::widget() {
    return layer ? &layer->chatButton() : nullptr;
}

void ChatButton::setChatBtnVisible(bool visible) {
    if (layer) layer->chatButton().setVisible(visible);
    // Showing the button also enables it. To have it visible but disabled, setBtnEnabled(false)
    // must be called after this.
    setBtnEnabled(visible);
}

void ChatButton::setBtnEnabled(bool enabled) {
    if (!layer) return;
    layer->isEnabled = enabled;
    // Over an alert it stays in sight, so it shows that it does not react.
    layer->chatButton().setGrey(!enabled);
}

} // namespace sortie
