#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/network/Reports.h"

#include <fmt/format.h>

namespace sortie {
namespace {

/// Lines from this one on are the tutorial's.
constexpr Int FIRST_LESSON_LINE = 900;
constexpr Int NOBODY = 0, PLAYER = 1, CAPTAIN = 6;
constexpr Int CAPTAIN_PHOTO = 9;
constexpr Int NAME_ON_THE_RIGHT = 1;
constexpr float ROOM_FOR_LEFT_PORTRAIT = 250;
constexpr Color IN_SHADOW{60, 60, 60};

struct Role {
    const char* portrait;
    bool isLeft;
};
/// By the `character` column, from 1. The captain borrows the third role's portrait.
constexpr Role ROLES[]{{"img_head2", false},  {"img_name_bg11", false}, {"img_head1", true},
                       {"img_head_L1", true}, {"img_name_bg12", true},  {"img_head1", true}};

const Role* roleOf(Row line) {
    const Int character = line["character"].toInt();
    return character > NOBODY && character <= std::ssize(ROLES) ? &ROLES[character - 1] : nullptr;
}

/// A chain of spoken lines, typed out one a tap. `_param` is {`code`} of the first, and `_extparam` may be a list whose
/// first text is said in place of the table's. `_callback` runs after the last line.
class Dialogue final : public Screen {
    void initWidget() override { _ownLeftPortrait = image("img_head1").pictureName(); }

    void controlRegister() override {
        onTap("panel_bg", Sound::none, [this] { btnClickScreen(); });
    }

    void onEnter() override {
        // A stage's story comes in front of a lesson's row, which steps aside until the story is over.
        if (GuideManager::isGuideStart() && _param["code"].toInt() < FIRST_LESSON_LINE) GuideManager::checkShow(name());
        say(SQL::getDialogue(_param["code"]));
    }

    /// The back key leads on like a tap, because whoever opened the dialogue waits for its end.
    void btnClose() override { btnClickScreen(); }

    void say(Row line) {
        _curRecord = line;
        if (!line) {
            const Callback onDone = _callback;
            close();
            return onDone();
        }
        const Role* role = roleOf(line);
        if (!role && line["character"].toInt() != NOBODY)
            G_TRACKBACK(fmt::format("pIndex={}", line["character"].toText()));
        const bool isLeft = role && role->isLeft, goesOn = line["nextCode"].toInt() != 0;
        hideRoles();
        widget("pnl_content").setDisplacement({isLeft ? ROOM_FOR_LEFT_PORTRAIT : 0, 0});
        widget("img_tap1").setVisible(goesOn && !isLeft);
        widget("img_tap2").setVisible(goesOn && isLeft);
        _text = setMarkup("lbl_content", (_extparam.size() > 0 ? *_extparam.begin() : line["content"]).toText());
        _text->typeOut(false);
        if (role) showSpeaker(*role);
    }

    void hideRoles() {
        for (const Role& role : ROLES) image(role.portrait).setVisible(false);
        for (const char* side : {"lbl_name1", "lbl_name2"}) label(side).setVisible(false);
    }

    void showSpeaker(const Role& role) {
        const Row before = SQL::getDialogueBefore(_curRecord.id());
        if (WarData.CLICKSCREEN_TIMES >= 1 && before && before["picturePos"] != _curRecord["picturePos"]) {
            if (const Role* listener = roleOf(before)) image(listener->portrait).setColor(IN_SHADOW).setLocalOrder(0);
            showName(before);
        }
        const Int character = _curRecord["character"].toInt();
        image("img_head1").setPicture(character == CAPTAIN ? Asset::getRolePhoto(CAPTAIN_PHOTO) : _ownLeftPortrait);
        if (character == PLAYER) image(role.portrait).setPicture(Asset::getRolePhoto(PlayerData.image));
        image(role.portrait).setColor(Colors::none).setVisible(true).setLocalOrder(1);
        label(role.isLeft ? "lbl_name1" : "lbl_name2").setVisible(true);
        showName(_curRecord);
        playTimeline();
    }

    void showName(Row line) {
        label(line["picturePos"] == NAME_ON_THE_RIGHT ? "lbl_name2" : "lbl_name1")
            .setText(line["character"] == PLAYER ? PlayerText::name(PlayerData.name) : line["name"].toText());
    }

    void btnClickScreen() {
        if (_hasEnded) return;
        if (_text->isTyping()) return _text->completeTyping();
        if (_curRecord["nextCode"].toInt() != 0) {
            WarController::countDialogueTap();
            return say(SQL::getDialogue(_curRecord["nextCode"]));
        }
        _hasEnded = true;
        _callback();
        after(0, [this] {
            if (_curRecord.id() >= FIRST_LESSON_LINE) finishLessonRow();
            close();
        });
    }

    static void finishLessonRow() {
        if (!GuideManager::isGuideStart()) return;
        const Int id = GuideManager::currentId();
        const bool endsStep = GuideManager::getGuideDb(id)["step"] != GuideManager::getGuideDb(id + 1)["step"];
        GuideManager::count(true, endsStep && GuideManager::getNextDialogName() == "MainCity" ? 2 : 1);
    }

    Row _curRecord;
    Handle<PrintOut> _text;
    std::string _ownLeftPortrait;
    bool _hasEnded = false;
};

const ScreenEntry<Dialogue> entry{"Dialogue",
                                  {.layout = "Dialogue", .popup = true, .chatButton = false, .showNoCheckGuide = true}};

} // namespace
} // namespace sortie
