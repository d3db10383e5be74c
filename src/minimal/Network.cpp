#include "minimal/Network.h"

#include "app/sdk/Lang.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Net.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

namespace sortie::Network {
namespace {

constexpr int overlayOrder = 9999999;
constexpr double revealSeconds = 0.5;
constexpr double spinnerStepSeconds = 0.035;
constexpr float spinnerStepDegrees = 20;
constexpr double tickSeconds = 0.1;
constexpr int ticksPerCount = 10;
constexpr int countdownStart = 30;
constexpr int dotCycle = 4;
/// A request whose reply is not whole by then ends as a failed one, which its caller offers to retry.
constexpr double deadlineSeconds = 30;

/// The request in flight. Its transfer and its deadline end with it, whichever comes first.
struct Flight : Owner {
    double secondsLeft = deadlineSeconds;
};

/// The one request of the update screens, and its waiting overlay.
struct State : Owner {
    std::shared_ptr<Flight> flight;
    Handle<Widget> overlay;
};

State state;
const StateEntry entry{"Network", state, StateScope::run};

void showTick(Widget& overlay, int tick) {
    const int remaining = countdownStart - 1 - (tick - 1) / ticksPerCount;
    if (remaining < 0) return stopLoadingUI();
    overlay.label("lbl_dots").setText(std::string(tick % dotCycle, '.'));
    overlay.label("lbl_countdown").setText(std::to_string(remaining));
}

} // namespace

void sendRequest(const Request& request) {
    if (request.force) displayLoadingUI(request.text);
    if (state.flight) return;
    const auto flight = state.flight = std::make_shared<Flight>();
    const auto finish = [flight, callback = request.callback](const HttpResponse& response) {
        flight->endLife();
        state.flight.reset();
        stopLoadingUI();
        if (callback) callback(response.status, response.body);
    };
    Net::send({request.url, request.body}, *flight, finish);
    Net::onPoll(*flight, [flight, finish, url = request.url](double seconds) {
        if ((flight->secondsLeft -= seconds) > 0) return;
        Log::info("no answer from {} within {} seconds", url, deadlineSeconds);
        finish({.error = "timed out"});
    });
}

void displayLoadingUI(const std::optional<std::string>& text) {
    stopLoadingUI();
    Widget& overlay = stage().scene().addChild(Layout::load("minimal/waiting"), overlayOrder);
    state.overlay = overlay;
    overlay.label("lbl_text").setText(text.value_or(Lang::CONNECTION.text()) + Lang::WAIT.text());
    overlay.after(revealSeconds, [&overlay] { overlay.widget("pnl_cover").setVisible(true); });
    overlay.every(tickSeconds, [&overlay, tick = 0]() mutable { showTick(overlay, ++tick); });
    Node& spinner = overlay.image("img_spinner");
    spinner.run(forever(sequence(delay(spinnerStepSeconds), rotateBy(0, spinnerStepDegrees))));
}

void stopLoadingUI() {
    if (state.overlay) state.overlay->removeFromParent();
}

} // namespace sortie::Network
