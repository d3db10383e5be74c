/*
 * Shows the portraits that belong to a camp parameter, keeps one of them selected, and turns the
 * selection and a typed or suggested name into a User_CreateRole request. Entering selects
 * position 0, and a tap on another cell runs the same select, which redraws the list, the pictures
 * and the texts and may ask for a new name. The index _selected ties this together: drawing, name
 * request and creation all read it. Once the server accepts, the request travels on in a
 * USER_REGISTER_SUCCESS notice, which the login screen answers with the game login.
 */
#include "app/controller/PlayerController.h"
#include "app/controller/RoleCreation.h"
#include "app/data/MusicData.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/network/Reports.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

using RoleCreation::Portrait;

constexpr Int roleRegistered = 1011;
/// A camp's number is added to these UI texts.
constexpr Int campNames = 196110, campMottoes = 196120;

std::string flagOf(const Portrait& portrait) {
    return Asset::getRoleFlag(Strings::upper(portrait.campCode));
}

/// Makes a new role: one of eight commanders, and a name.
class ChoosePerson final : public Screen {
    void initWidget() override {
        _portraits = RoleCreation::portraits(_param["camp"].toInt());
        // The voices are loaded ahead because select plays one as soon as a portrait is chosen.
        for (const Portrait& portrait : _portraits) audio::preloadEffect(MusicData::effect(portrait.voice));
        ExWord::editHandler(nameField(), RoleCreation::nameLimit / 2);
    }

    void controlRegister() override {
        onTap("btn_random", [this] { askRandomName(); });
        onTap("btn_create", [this] { createRole(); });
        get<RecyclingView>("list_portraits").onScroll([this] { showArrows(); });
    }

    void onEnter() override {
        select(0);
        showArrows();
    }

    // The position must be a valid index into _portraits, so the list may not be empty when
    // onEnter selects 0. _selected is set first, since fillPortraits marks the chosen cell by it
    // and askRandomName takes camp and sex from it.
    void select(int position) {
        _selected = position;
        const Portrait& portrait = _portraits[position];
        fillPortraits();
        image("img_background")
            .setPicture(Asset::getBgCountry(portrait.campCode, portrait.sex == Portrait::woman ? "W" : "M"));
        image("img_figure").setPicture(Asset::getRolePhoto(portrait.picture));
        image("img_campFlag").setPicture(flagOf(portrait));
        label("lbl_camp").setText(L(campNames + portrait.camp));
        label("lbl_motto").setText(L(campMottoes + portrait.camp));
        playTimeline();

        PlayerController::chooseGender(portrait.sex);
        // A name the player typed stays, also when no suggestion has come yet.
        const std::string shown = nameField().text();
        // If the field still shows the suggestion "Ann", a new one is asked for to suit the new
        // portrait, while "Bob" typed over it stays. Before the first reply only an empty field
        // asks.
        if (_randomName ? shown == *_randomName : shown.empty()) askRandomName();
        // The voice of the portrait chosen before may still be playing, and would overlap the new
        // one.
        Music::stopEffect(Music::getEffectID());
        Music::playEffect(portrait.voice);
    }

    void fillPortraits() {
        fillList("list_portraits", _portraits, [this](Widget& cell, const Portrait& portrait, int position) {
            cell.image("img_bust").setPicture(Asset::getRoleBust(portrait.picture));
            cell.image("img_flag").setPicture(flagOf(portrait));
            cell.widget("img_selected").setVisible(position == _selected);
            cell.widget("lbl_recommended").setVisible(portrait.camp == _param["camp"].toInt());
            onTap(cell, Sound::none, [this, position] {
                if (position != _selected) select(position);
            });
        });
    }

    // With a scroll range of 300, position 0 shows only the right arrow, 120 shows both, and 300
    // only the left. A list that does not scroll shows neither.
    void showArrows() {
        const auto& list = get<RecyclingView>("list_portraits");
        widget("img_left").setVisible(list.scrolled().x > 0);
        widget("img_right").setVisible(list.scrolled().x < list.scrollRange().x);
    }

    void askRandomName() {
        const Portrait& portrait = _portraits[_selected];
        send("User_GetRandomName", {{"camp", portrait.camp}, {"sex", portrait.sex}}, [this](const Value& reply) {
            _randomName = Codec::urlDecode(reply["name"].toText());
            nameField().setText(*_randomName);
        });
    }

    void createRole() {
        const std::string typed = nameField().text();
        // nameProblem gives 0 for an acceptable name, and otherwise the number of the UI text that
        // explains the refusal.
        if (const Int problem = RoleCreation::nameProblem(typed)) {
            Message::show(L(problem));
            return;
        }
        const Value request{{"sid", _param["sid"]},
                            {"camp", _portraits[_selected].camp},
                            {"picture", _portraits[_selected].picture},
                            {"name", Codec::urlEncode(typed)},
                            {"platform", AppData.apkPackage},
                            {"apkChannel", AppData.apkChannel},
                            {"openId", AppData.sdkUserId},
                            {"deviceId", AppData.deviceId},
                            {"isNameChanged", typed != _randomName},
                            {"isSuper", PlayerData.isSuper}};
        // The reply comes after createRole has returned, so the name and the request are captured
        // as copies.
        send("User_CreateRole", request, [typed, request] {
            PlayerController::storeRoleName(typed);
            SDK::achievement(SDK::RoleReport::roleCreated);
            audio::stopAllEffects();
            Music::playEffect("battleWin");
            Global::UIPushNotice(Notice::USER_REGISTER_SUCCESS, request);
            // Without a channel the id is known only as the one typed, until the login's reply.
            Record::setLastUid(AppData.gameUid);
            G_SDK_REPORT(roleRegistered);
            G_GAME_REPORT("RegistUser");
        });
    }

    EditBox& nameField() { return get<EditBox>("edit_name"); }

    std::vector<Portrait> _portraits;
    int _selected = 0;
    // Holds no value until the first reply. An empty optional differs from every text, so
    // isNameChanged is then sent as true.
    std::optional<std::string> _randomName;
};

const ScreenEntry<ChoosePerson> entry{"ChoosePerson", {.layout = "ChoosePerson", .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
