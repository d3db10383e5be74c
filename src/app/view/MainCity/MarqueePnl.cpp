#include "app/view/MainCity/MarqueePnl.h"
#include "app/controller/MarqueeController.h"

#include "app/battleX/Battle.h"
#include "app/data/MarqueeData.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/DialogsData.h"
#include "app/manager/core/Seams.h"
#include "app/manager/util/PrintOut.h"
#include "app/view/MainCity/FloatingLayer.h"

namespace sortie {
namespace {

constexpr int scrollTag = 1;
constexpr double baseSeconds = 5, joinSeconds = 3, unitsPerExtraSecond = 100;

class MarqueeLayer final : public FloatingLayer {
public:
    explicit MarqueeLayer(Widget& strip)
        : FloatingLayer("MarqueePnl", strip, ZOrder::globalTop), _strip(strip), _restingShift(strip.placement().shift) {
        setCameraMask(CameraFlag::Default | Battle::CAMERA_FLAG);
        placeBand();
    }

    void runMarqueeAni() {
        if (!line().hasAction(scrollTag)) playFirst();
    }

    void stop() {
        line().stopAction(scrollTag);
        _strip.setVisible(false);
    }

private:
    void noticeRegister() override {
        on(Notice::MARQUEE_RUN_ANI, [this] { runMarqueeAni(); });
        on(Notice::CHANGE_TIME_SCALE, [this] { changeMarqueeSpeed(); });
        on(Notice::CHAT_BTN_SETVISIBLE, [this] { placeBand(); });
    }

    // Under a screen's title bar the band would cut into a popup's window, so over a popup it keeps to the top edge,
    // over the dimmed top bar, which popups leave free. The city's event icons start right under its header, with no
    // room to spare on a short screen, so there too it runs along the top edge, over the city's resource bar.
    void placeBand() {
        const std::string top = Dialogs::getCurDialogName();
        Placement place = _strip.placement();
        place.shift = DialogsData::traits(top).popup || top == "MainCity" ? Vec2{} : _restingShift;
        _strip.setPlacement(place);
    }

    Widget& line() { return widget("lbl_content"); }

    void playFirst() {
        if (MarqueeData.marquees.empty() || Dialogs::getCurDialogName() == "Login") return MarqueePnl::hide();
        const MarqueeEntry entry = MarqueeData.marquees.front();
        const bool recruits = entry.type == MarqueeEntry::TYPE_GUILD_RECRUIT;
        _strip.setVisible(true);
        const PrintOut& text = PrintOut::exchange(label("renderText"), entry.message, {.color = Colors::normal});
        widget("btn_join").setVisible(recruits);
        onTap("btn_join", [guildId = entry.extparam.toInt()] { Seams::btnJoinInstant(guildId); });

        const double seconds = baseSeconds + text.width() / unitsPerExtraSecond + (recruits ? joinSeconds : 0);
        const auto next = [this] {
            MarqueeController::dropFirst();
            stop();
            playFirst();
        };
        line().setX(_strip.width());
        line().run(sequence(moveTo(seconds, {-line().width(), line().y()}), call(next)), scrollTag);
        changeMarqueeSpeed();
    }

    // It keeps its pace over a battle that is sped up.
    void changeMarqueeSpeed() { line().setActionSpeed(scrollTag, 1 / Scheduler::getTimeScale()); }

    Widget& _strip;
    const Vec2 _restingShift;
};

Handle<MarqueeLayer> layer;

const SeamEntry hiding{Seams::hideMarquee, MarqueePnl::hide};

} // namespace

void MarqueePnl::create(Widget& strip) {
    FloatingLayer::adopt(layer, strip);
    layer->runMarqueeAni();
}

void MarqueePnl::hide() {
    MarqueeController::clearMarquees();
    if (layer) layer->stop();
}

} // namespace sortie
