/*
 * Runs the first screen: it loads resources in passes behind a bar, then starts the road to a
 * server and shows how far that has come. The steps of the road report back through
 * setSDKProgress, which finds the open screen and switches its panels, while notices bring in the
 * chosen server and the requests to log in. The start button only settles the agreement and then
 * leaves the rest to start. loadFinished lives outside the screen, so that opening it again in the
 * same run does not load again.
 */
#include "app/view/Login/Login.h"
#include "app/controller/AccountController.h"

#include "app/controller/ServiceArea.h"
#include "app/data/Codes.h"
#include "app/lib/util/SpriteAction.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/Login/HiddenTaps.h"
#include "app/view/Login/LoginLoader.h"
#include "app/view/Login/ServerLine.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"

namespace sortie::Login {
namespace {

constexpr int hiddenNumberButtons = 3;

bool loadFinished = false;
const StateEntry loadEntry{"Login", loadFinished, StateScope::run};

void openLegalPage(const std::string& url, bool hasWebView) {
    if (hasWebView)
        TaskCodeHelp::openProtocolPage(url);
    else
        Message::show("本地环境，无WebView接口");
}

/// The first screen: the loading bar, the chosen server, the agreement and the start button.
class LoginScreen final : public Screen {
public:
    // The texts begin at SDK_LOGIN_STATE_1, so that state is subtracted: SDK_LOGIN_STATE_2 takes
    // index 1, which is 101523. The loading state has no text and must not reach the array. Only
    // SDK_LOGIN_STATE_3 goes on to look up the server's name and redraw its line.
    void showState(int state) {
        constexpr Int statusTexts[] = {101522, 101523, 101524};
        const bool loading = state == SDK_LOGIN_STATE_0;
        widget("pnl_loading").setVisible(loading && !loadFinished);
        widget("pnl_server").setVisible(state == SDK_LOGIN_STATE_3);
        widget("btn_start").setVisible(!loading);
        label("lbl_status").setText(loading ? "" : L(statusTexts[state - SDK_LOGIN_STATE_1]));
        if (state != SDK_LOGIN_STATE_3) return;
        _serverName = ServiceArea::serverName(Value(AppData.gameLastLoginSid).toInt());
        refreshCurServerState();
    }

private:
    void initWidget() override {
        // There is no resource version before the first hot update.
        const std::string& resources = AppData.gameResVersion;
        label("lbl_version").setText(AppData.apkVersion + (resources.empty() ? "" : "." + resources));
        // The channel names these pictures, and may name none or ones that this build lacks.
        if (Files::exists(AppData.gameLoginLogoPath)) image("img_logo").setPicture(AppData.gameLoginLogoPath);
        image("img_logo").setVisible(Files::exists(AppData.gameLoginLogoPath));
        if (Files::exists(AppData.gameLoginBgPath)) image("img_background").setPicture(AppData.gameLoginBgPath);
        showState(SDK_LOGIN_STATE_0);
    }

    void controlRegister() override {
        onTap("btn_start", Sound::windowOpen, [this] { btnStart(); });
        onTap("btn_server", [this] {
            open("ServiceArea", {.param = {{"name", _serverName}, {"sid", AppData.gameLastLoginSid}}});
        });
        agreement().onChanged([](bool) { Music::playEffect(Sound::baseButton); });
        onTap("btn_privacy", [] { openLegalPage(AppData.gamePrivacyUrl, !TaskCodeHelp::isDevelop()); });
        onTap("btn_agreement", [] { openLegalPage(AppData.gameUserAgreementUrl, AppData.gameIsUseSDKPack); });
        onTap("btn_age", [] { openLegalPage(AppData.gameAgeStatementUrl, AppData.gameIsUseSDKPack); });
    }

    void noticeRegister() override {
        // The name comes from the notice, but refreshCurServerState reads the id from
        // AppData.gameLastLoginSid, so the redraw has to stay last, after the controllers have
        // handled the choice.
        on(Notice::SELECT_SERVER_OK, [this](const Value& server) {
            AccountController::chooseServer(server);
            Config.initAccountData();
            _serverName = server["name"].toText();
            refreshCurServerState();
        });
        // ChoosePerson raises this with its creation request. loginGame takes no arguments, so the
        // request is dropped here and the login sends its own data.
        on(Notice::USER_REGISTER_SUCCESS, loginGame);
        on(Notice::ACCESS_GAME, loginGame);
    }

    void onEnter() override {
        armHiddenButtons();
        // A switch that was never stored is turned on before the music starts; a stored choice is
        // left as it is.
        for (const std::string_view key : {Music::musicSwitch, Music::effectSwitch})
            if (Store::getText(key).empty()) Store::set(key, "1");
        Music::playMusic("homeCity");
        if (!loadFinished) proloadResource();
        agreement().setChecked(Store::getInt(LOCAL_DATA::VIEW_AGREEMENT) == 1);
    }

    // Buttons 1 to 3 add their number to the sequence, and button 4 clears it for a new try. Only
    // the start of a touch counts, so moving or lifting the finger adds nothing.
    void armHiddenButtons() {
        for (int number = 1; number <= hiddenNumberButtons + 1; ++number)
            widget(fmt::format("btn_hidden{}", number)).onTouch([this, number](TouchPhase phase, const Touch&) {
                if (phase != TouchPhase::Began) return;
                number <= hiddenNumberButtons ? _hiddenTaps.tap(number) : _hiddenTaps.clear();
            });
    }

    void proloadResource() {
        _loader.emplace();
        showProgress();
        // The condition does the work itself: each time it is asked, it runs one pass, redraws the
        // bar and then tells whether the loader is done.
        const auto loadSome = [this] {
            _loader->pass();
            showProgress();
            return _loader->finished();
        };
        run(sequence(waitUntil(loadSome), call([this] {
                         // The flag is set before checkPrivacy, so isLoadEnd already answers true
                         // to whatever the road sets off. The button may be pressed before a
                         // server is known; start then holds the press until the search ends.
                         loadFinished = true;
                         widget("btn_start").setVisible(true);
                         checkPrivacy();
                     })));
    }

    void showProgress() {
        ProgressBar& progress = bar("bar_loading").setPercent(_loader->percent());
        // The shine sits at the filled end of the bar: with a width of 600 and 25 percent done, x
        // is 150.
        image("img_shine").setX(progress.width() * static_cast<float>(_loader->percent() / 100));
        label("lbl_loading").setText(L(1052, {fmt::format("{:.2f}", _loader->percent())}));
    }

    void refreshCurServerState() {
        const Int sid = Value(AppData.gameLastLoginSid).toInt();
        showServerLine(widget("btn_server"), sid, L(31001, {sid, _serverName}));
    }

    void btnStart() {
        // Without the tick nothing is stored and no login starts. With it, the consent is written
        // out before start, and onEnter ticks the box from it next time.
        if (!agreement().checked()) {
            SpriteAction::setWidghtTipAction(agreement());
            Message::show("请阅读并同意后才可进入游戏");
            return;
        }
        Store::set(LOCAL_DATA::VIEW_AGREEMENT, 1);
        Store::flush();
        start();
    }

    CheckBox& agreement() { return get<CheckBox>("chk_agreement"); }

    std::string _serverName;
    std::optional<LoginLoader> _loader;
    HiddenTaps _hiddenTaps;
};

const ScreenEntry<LoginScreen> entry{"Login", {.layout = "Login", .footer = false, .chatButton = false}};
const SeamEntry loadEndSeam{Seams::isLoginLoadEnd, isLoadEnd};
const SeamEntry progressSeam{Seams::setSDKProgress, setSDKProgress};

} // namespace

bool isLoadEnd() {
    return loadFinished;
}

// A state that arrives while no login screen is open is dropped, not kept: a screen opened later
// begins with SDK_LOGIN_STATE_0.
void setSDKProgress(int state) {
    if (auto* screen = Dialogs::find<LoginScreen>("Login")) screen->showState(state);
}

} // namespace sortie::Login
