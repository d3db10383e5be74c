// A popup whose every frame waits for a thread of its own, as a renderer waits for its helpers. In a copy of the
// process only the thread that forked goes on, so there the popup never gets past its next frame.
#include "app/manager/core/Screen.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Command.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace sortie {
namespace {

/// Answers each question as soon as it is asked, on a thread of its own.
class Helper {
public:
    Helper() : _thread([this](std::stop_token stop) { answer(stop); }) {}

    /// Asks once and waits for the answer.
    void ask() {
        std::unique_lock lock(_mutex);
        const int question = ++_asked;
        _changed.notify_all();
        _changed.wait(lock, [&] { return _answered == question; });
    }

private:
    void answer(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [&] { return _asked != _answered; })) {
            _answered = _asked;
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    int _asked = 0, _answered = 0;
    std::jthread _thread; // last, so that it stops before what it uses goes
};

class SampleWorker final : public Screen {
    void controlRegister() override {
        stage().timers().everyFrame([this](double) { _helper.ask(); }, this);
        onTap("btn_take", [this] { close(); });
    }

    Helper _helper;
};

const ScreenEntry<SampleWorker> entry{"SampleWorker", {.layout = "test/SampleCrate", .popup = true}};

const drive::JourneyScreens onlyInJourneys{"SampleWorker"};

} // namespace
} // namespace sortie
