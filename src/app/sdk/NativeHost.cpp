/*
 * Simulates the phone behind both bridges. `call` turns away classes of the wrong platform,
 * records the call and lets `perform` act on the method name. Facts are returned directly, while
 * logins, payments and dialogs answer later through the callback. The state of the phone lies in
 * one object that is reset with the run; the functions the host can call by name are kept apart
 * from it and outlive a reset.
 */
#include "app/sdk/NativeHost.h"

#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Net.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

#include <map>

namespace sortie::NativeHost {
namespace {

// Once this many calls are recorded, the oldest makes way for each new one.
constexpr std::size_t historyLimit = 64;
constexpr float sheetOrder = 100000;
// The values of `result` in the answer to a payment.
constexpr int paymentDone = 0;
constexpr int paymentCancelled = -4;

/// The phone that the desktop simulates for `--platform android` and `ios`.
struct Phone {
    bool loggedIn = false;
    // Grows by one with each switch of account and is brought into the range of the configured
    // accounts only when it is read.
    std::size_t account = 0;
    // The last text given to `setAndroidAction`; `resume` hands it back to the game.
    std::string action;
    std::vector<Invocation> history;
};

Phone phone;
const StateEntry entry{"NativeHost", phone, StateScope::run};

// Built on first use, so that a `NamedCallback` in any file can register during static
// initialization, whatever the order of linking.
auto& namedCallbacks() {
    static std::map<std::string, HostCallback, std::less<>> functions;
    return functions;
}

/// Android methods take a list of arguments, iOS methods a record; either way these need just one.
std::string soleArgument(const Value& arguments) {
    // Position 0 works for a list and a record alike: `{{"key", "openId"}}` gives "openId".
    return arguments.at(0).toText();
}

// Deferred so that the callback does not run inside the call that asked for it. A caller without a
// callback is fine: nothing is queued.
void answerLater(HostCallback callback, std::string text = {}) {
    if (callback) Net::defer({}, [callback = std::move(callback), text = std::move(text)] { callback(text); });
}

std::string fact(const std::string& key) {
    const Value& facts = Deployment::setting("simulatedHost");
    if (key != "openId" && key != "token") return facts[key].toText();
    // Only the account facts depend on a login. The test for an empty list also keeps the
    // remainder below from dividing by zero.
    if (!phone.loggedIn || facts["accounts"].empty()) return {};
    // Switching goes round the list: with two accounts, account 3 is 3 % 2 = 1, the second one.
    const std::string openId = facts["accounts"].at(phone.account % facts["accounts"].size()).toText();
    return key == "openId" ? openId : "token-of-" + openId;
}

// The sheet stays in the overlay until one of its two buttons is clicked, so `onAnswer` gets one
// verdict, true for yes and false for no.
void showSheet(const std::string& title, const std::string& text, std::function<void(bool confirmed)> onAnswer) {
    Widget& sheet = stage().overlay().addChild(Layout::load("host_sheet"));
    sheet.setGlobalOrder(sheetOrder);
    sheet.label("lbl_host_title").setText(title);
    sheet.label("lbl_host_text").setText(text);
    for (const bool confirmed : {true, false})
        sheet.button(confirmed ? "btn_host_yes" : "btn_host_no").onClick([&sheet, confirmed, onAnswer] {
            sheet.removeFromParent();
            onAnswer(confirmed);
        });
}

// A channel tells the game's server of a payment behind the client's back; here the phone stands in for the channel.
void pay(const Value& order, HostCallback onResult) {
    const std::string text =
        fmt::format("{}\nPrice: {}", order["productName"].toText(), order["productPrice"].toText());
    showSheet("Simulated payment", text, [order, onResult](bool confirmed) {
        // Only a confirmed payment is reported to the order's `noticeUrl`, but the client gets an
        // answer either way: 0 when confirmed, -4 when cancelled.
        if (confirmed) Net::send({order["noticeUrl"].toText(), Json::encode({{"cpOrderId", order["cpOrderId"]}})});
        answerLater(onResult, Json::encode({{"result", confirmed ? paymentDone : paymentCancelled}}));
    });
}

void logIn(std::size_t account, HostCallback onLoggedIn) {
    phone.loggedIn = true;
    phone.account = account;
    answerLater(std::move(onLoggedIn));
}

// Takes the method names of both platforms, since `call` has already checked the class. Questions
// return a value at once and leave the callback unused.
Value perform(std::string_view method, const Value& arguments, HostCallback callback) {
    const std::string argument = soleArgument(arguments);
    if (method == "getDeviceInfo" || method == "getSDKInfo" || method == "getParamFromCerFile") return fact(argument);
    if (method == "getPackageName") return fact("packageName");
    if (method == "getNetconnType") return "wifi";
    if (method == "getSdcardPath") return Files::writableFolder() + "sdcard";
    if (method == "callIsSupportPayMethod") return true;

    if (method == "hostSdkLogin") {
        // Logging in keeps the current account, while switching below moves on to the next.
        logIn(phone.account, std::move(callback));
    } else if (method == "callOpenSDKSwitchAccount" || method == "sdkSwitchAccount") {
        logIn(phone.account + 1, std::move(callback));
    } else if (method == "hostSdkPayment" || method == "sdkMai") {
        pay(Json::decode(argument), std::move(callback));
    } else if (method == "hostSdkExit" || method == "sdkExit") {
        // Declining only closes the sheet, and the callback is dropped unrun, as the bridge
        // promises.
        showSheet("Leave the game?", "Your progress is saved.", [callback](bool confirmed) {
            if (confirmed) answerLater(callback);
        });
    } else {
        if (method == "copy") host::setClipboard(argument);
        if (method == "setAndroidAction") phone.action = argument;
        if (method == "updateVersion" || method == "turnToAppStore") Log::info("The phone would now open {}", argument);
        // Methods not named above end here too, so an unknown name still counts as a success and
        // is answered with an empty text.
        answerLater(std::move(callback));
    }
    // An empty value is not a failure: `call` wraps it in an optional that has a value, which is
    // what the iOS `copy` tests.
    return {};
}

} // namespace

std::optional<Value> call(std::string_view className, std::string_view method, const Value& arguments,
                          HostCallback callback) {
    // Android classes are told by their "com/" prefix and all others count as iOS. On the desktop
    // both tests fail, so every call returns nothing and leaves no record.
    const bool isAndroidClass = className.starts_with("com/");
    if (!(isAndroidClass ? DeviceProp::isAndroid() : DeviceProp::isIOS())) return {};
    if (phone.history.size() == historyLimit) phone.history.erase(phone.history.begin());
    phone.history.push_back({std::string(className), std::string(method), arguments});
    return std::make_optional(perform(method, arguments, std::move(callback)));
}

const std::vector<Invocation>& history() {
    return phone.history;
}

NamedCallback::NamedCallback(std::string name, HostCallback function) {
    // A second registration under the same name replaces the first.
    namedCallbacks()[std::move(name)] = std::move(function);
}

bool callGame(std::string_view name, const std::string& text) {
    const auto found = namedCallbacks().find(name);
    if (found != namedCallbacks().end()) guard([&] { found->second(text); });
    // Tells whether the name was found, not how the function fared.
    return found != namedCallbacks().end();
}

void resume() {
    if (!DeviceProp::isDesktop()) callGame("_G_ONRESUME_GAME", phone.action);
}

} // namespace sortie::NativeHost
