// A picture of each screen that a journey shows, for looking at them all.
#include "tools/drive/Shots.h"

#include "app/manager/core/Dialogs.h"
#include "app/manager/core/DialogsData.h"
#include "app/manager/core/Screen.h"
#include "engine/host/Host.h"
#include "engine/io/Net.h"
#include "tools/drive/Command.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace sortie::drive {
namespace {

std::optional<std::filesystem::path> shotsFolder;

/// Long enough for a screen's opening animations to end and for what its replies fill in to appear.
constexpr double secondsUntilSettled = 1.5;
/// What a touch waits for a popup not yet drawn: its opening animations, but not so long that one that closes by itself
/// soon after (an item's "obtained") would be gone before the touch that the journey meant for it. A page gets as long
/// as if it had been left alone, for its models to load.
constexpr double secondsBeforeTouchingPopup = 0.6;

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

/// The commands that touch the screen, and so may take the player away from what is on top.
bool touches(std::string_view command) {
    static const std::set<std::string, std::less<>> names{"tap",   "tap-at", "hold", "press", "release", "drag",
                                                          "swipe", "wheel",  "type", "fill",  "key",     "back"};
    return names.contains(command);
}

/// Looks once a frame at what is on top, and draws it once it has stayed there a while with the network quiet. Before a
/// touch, a screen not yet drawn is given that while first, a popup a shorter one, with the game's clock stopped so
/// that no countdown or stock moves on. The login's own screens are left alone.
class Photographer {
public:
    Photographer(Journey& journey, std::filesystem::path folder) : _journey(journey), _folder(std::move(folder)) {
        _frames = stage().timers().everyFrame([this](double) { look(); });
        journey.beforeEachCommand([this](const std::string& command) {
            if (touches(command) && !isLoggingIn()) letSettle();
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

    void look() {
        if (const std::string top = topmost(); top != _top) {
            _top = top;
            _since = stage().elapsed();
        }
        if (_top.empty() || _drawn.contains(_top) || Net::busy() || isLoggingIn()) return;
        if (stage().elapsed() - _since >= secondsUntilSettled) draw();
    }

    void letSettle() {
        look();
        if (_top.empty() || _drawn.contains(_top)) return;
        const bool isPopup = DialogsData::traits(_top.substr(0, _top.find('-'))).popup;
        const double wanted = isPopup ? secondsBeforeTouchingPopup : secondsUntilSettled;
        _journey.withClockStopped([&] {
            _journey.advance(std::max(0.0, wanted - (stage().elapsed() - _since)));
            _journey.settle();
        });
        if (topmost() == _top && !_drawn.contains(_top)) draw();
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
    std::set<std::string> _drawn;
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
