// A picture of each screen that a journey shows, for looking at them all.
#include "tools/drive/Shots.h"

#include "app/manager/core/Dialogs.h"
#include "app/manager/core/DialogsData.h"
#include "app/manager/core/Screen.h"
#include "engine/host/Host.h"
#include "engine/io/Net.h"
#include "engine/render/Texture.h"
#include "tools/drive/Command.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sortie::drive {
namespace {

std::optional<std::filesystem::path> shotsFolder;

/// Long enough for a screen's opening animations to end and for what its replies fill in to appear.
constexpr double secondsUntilSettled = 1.5;
/// What a touch waits for a popup not yet drawn: its opening animations, but not so long that one that closes by itself
/// soon after (an item's "obtained") would be gone before the touch that the journey meant for it. A page gets as long
/// as if it had been left alone, for its models to load.
constexpr double secondsBeforeTouchingPopup = 0.6;
/// How long an entrance, such as a boss flying in, is waited for at most.
constexpr double longestEntrance = 5;
/// Real seconds that a copy has to settle and draw before it is ended, so that a copy stuck on a lock that another
/// thread held at the fork only costs its picture. A copy takes a second or two on a busy machine.
constexpr double copyPatience = 30;

/// The innermost page that a screen shows inside itself, as the hub of activities does, or nothing.
const Screen* pageIn(const Node& node) {
    for (const Node* child : node.children()) {
        if (!child->shown()) continue;
        if (const auto* page = dynamic_cast<const Screen*>(child)) {
            const Screen* inner = pageIn(*page);
            return inner ? inner : page;
        }
        if (const Screen* page = pageIn(*child)) return page;
    }
    return nullptr;
}

/// The newest popup over the top screen, or the top screen, and the page that it shows: `ActivityParent-ActSign`.
std::string topmost() {
    const std::vector<std::string> popups = Dialogs::popupNames();
    const std::string top = popups.empty() ? Dialogs::getCurDialogName() : popups.back();
    const Screen* screen = top.empty() ? nullptr : Dialogs::find(top);
    const Screen* page = screen ? pageIn(*screen) : nullptr;
    return page ? top + "-" + page->name() : top;
}

/// Whether something on the screen is still making its entrance.
bool entering(const Node& node) {
    if (!node.shown()) return false;
    if (node.hasAction(Node::entranceTag)) return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return entering(*child); });
}

/// The commands that touch the screen, and so may take the player away from what is on top.
bool touches(std::string_view command) {
    static const std::set<std::string, std::less<>> names{"tap",   "tap-at", "hold", "press", "release", "drag",
                                                          "swipe", "wheel",  "type", "fill",  "key",     "back"};
    return names.contains(command);
}

/// Looks once a frame at what is on top, and draws it once it has stayed there a while with the network quiet and
/// nothing still making its entrance. Before a touch, a screen not yet drawn is drawn by a copy of the game, which
/// plays on until the screen has settled and then ends, so that the journey goes on exactly as it would without
/// pictures. The copy gives a popup a shorter while, short of the time in which some popups close by themselves, and
/// stops the game's clock, so that no countdown or stock moves on. The login's own screens are left alone.
class Photographer {
public:
    Photographer(Journey& journey, std::filesystem::path folder) : _journey(journey), _folder(std::move(folder)) {
        _frames = stage().timers().everyFrame([this](double) { look(); });
        journey.beforeEachCommand([this](const std::string& command) {
            if (touches(command) && !isLoggingIn()) drawBeforeTouch();
        });
    }

    ~Photographer() {
        _frames.cancel();
        _journey.beforeEachCommand({});
    }

    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;

private:
    bool isLoggingIn() const {
        const auto& running = _journey.commandsRunning();
        return std::ranges::any_of(running, [](const std::string& command) {
            return command == "login" || command == "enlist" || command == "boot";
        });
    }

    double shownFor() const { return stage().elapsed() - _since; }
    bool settled(double seconds) const { return shownFor() >= seconds && !Net::busy() && !entering(stage().root()); }

    void look() {
        if (const std::string top = topmost(); top != _top) {
            _top = top;
            _since = stage().elapsed();
        }
        if (_top.empty() || _drawn.contains(_top) || isLoggingIn()) return;
        if (settled(secondsUntilSettled)) draw();
    }

    void drawBeforeTouch() {
        look();
        // A copy that found the screen gone before it settled is not made again for it, but it may still be drawn here.
        if (_top.empty() || _drawn.contains(_top) || !_copied.insert(_top).second) return;
        if (drawnByCopy()) _drawn.insert(_top);
    }

    /// Forks: the copy settles and draws, and says by its exit status whether the screen was still on top to be drawn.
    /// One that has not ended in time is ended, and the journey goes on without its picture.
    bool drawnByCopy() {
        // Only the calling thread goes on in the copy, so nothing may be left for other threads to finish.
        Texture::awaitDecoding();
        std::fflush(nullptr);
        const pid_t journey = getpid();
        const pid_t copy = fork();
        if (copy < 0) {
            Log::warning("{} cannot be drawn: no copy of the game to settle it in", _top);
            return false;
        }
        if (copy == 0) {
            // A copy left behind by a journey that was ended would wait for ever.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != journey) _exit(EXIT_FAILURE);
            _exit(settleAndDraw() ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        const auto started = std::chrono::steady_clock::now();
        const auto deadline = started + std::chrono::duration<double>(copyPatience);
        int status = 0;
        for (;;) {
            const pid_t ended = waitpid(copy, &status, WNOHANG);
            if (ended == copy) break;
            if (ended < 0 && errno != EINTR) return false;
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(copy, SIGKILL);
                while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
                }
                Log::warning("{} was not drawn: its copy had not drawn it after {} s and was ended", _top,
                             copyPatience);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Log::info("{} was drawn by a copy in {:.1f} s", _top,
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    /// In the copy only.
    bool settleAndDraw() {
        try {
            const bool isPopup = DialogsData::traits(_top.substr(0, _top.find('-'))).popup;
            const double wanted = isPopup ? secondsBeforeTouchingPopup : secondsUntilSettled;
            _journey.withClockStopped([&] {
                _journey.advance(std::max(0.0, wanted - shownFor()));
                _journey.settle();
                const double deadline = stage().elapsed() + longestEntrance;
                while (entering(stage().root()) && stage().elapsed() < deadline) _journey.tick();
            });
            if (topmost() != _top) return false;
            draw();
            return true;
        } catch (...) {
            return false;
        }
    }

    void draw() {
        _drawn.insert(_top);
        std::filesystem::create_directories(_folder);
        const auto file = _folder / (_top + ".png");
        if (!host::screenshot(stage(), 1).savePng(file)) Log::warning("{} cannot be written", file.string());
        // Beside the picture, the widgets with their boxes and the texts that had to shrink, to search through.
        std::ofstream(_folder / (_top + ".txt")) << describeTree(stage().root());
    }

    Journey& _journey;
    std::filesystem::path _folder;
    Subscription _frames;
    std::string _top;
    double _since = 0;
    std::set<std::string> _drawn, _copied;
};

const SetUp photographing{[](Journey& journey) -> std::shared_ptr<void> {
    if (!shotsFolder) return nullptr;
    return std::make_shared<Photographer>(journey, *shotsFolder);
}};

} // namespace

void drawScreensInto(std::filesystem::path folder) {
    shotsFolder = std::move(folder);
}

} // namespace sortie::drive
