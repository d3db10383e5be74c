#include "app/controller/MiningWarController.h"
#include "app/lib/Asset.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

using namespace ActivityController;

/// A game mode that runs as a timed event: its picture and description, the time left, and the way in. The server
/// names the layout, the picture and the words.
class ModeInfoPage : public ActivityPage {
protected:
    void onEnter() override {
        if (const ActShow* tab = show()) {
            label("lbl_des").setText(Codec::urlDecode(tab->des));
            button("btn_go").setText(Codec::urlDecode(tab->btnDes));
            image("img_bg").setPicture(Asset::getFontImg(tab->imgBg));
            image("img_title").setPicture(Asset::getFontImg(tab->titlePic));
        }
        showCountdown("lbl_time", showId());
    }

    // Both modes open at eight in the morning, local time.
    void onCountdownTick() override { button("btn_go").setBright(MiningWarController::isOpenTime()); }
};

class ActMiningWar final : public ModeInfoPage {
    void initWidget() override { loadShownLayout("Act_mode"); }

    void controlRegister() override {
        onTap("btn_go", Sound::windowOpen, [this] {
            if (!MiningWarController::isOpenTime()) return void(Message::show(L(111403)));
            if (!Unlock::isMiningWar(true)) return;
            send("MiningWar_GetInfo", {}, [] { Dialogs::showDialog("MiningWar"); });
        });
    }
};

class ActArenaWorldWar final : public ModeInfoPage {
    void initWidget() override { loadShownLayout("Act_mode"); }

    void controlRegister() override {
        onTap("btn_go", Sound::windowOpen, [] { GoToEntry::run("ArenaWorldWarMain:goArenaWorldWarMain", {}); });
    }
};

const ScreenEntry<ActMiningWar> mining{"ActMiningWar", {}};
const ScreenEntry<ActArenaWorldWar> worldWar{"ActArenaWorldWar", {}};

} // namespace
} // namespace sortie
