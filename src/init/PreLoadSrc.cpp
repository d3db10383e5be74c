/*
 * Starts the game's first scene: clears cached files and layouts, replaces the scene, plays the
 * splash pictures and then opens the login. The splash is one sequence of actions on the scene,
 * with entering the game as its last step, so preload() returns before the login appears.
 */
#include "init/PreLoadSrc.h"

#include "app/lib/extend/Clock.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/network/Reports.h"
#include "app/platform/AppBridge.h"
#include "app/platform/SDK.h"
#include "app/sdk/HostBridge.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

namespace sortie::PreLoadSrc {
namespace {

constexpr double splashFadeSeconds = 1;
constexpr Int splashFinished = 1001;

/// The last six digits of the time in seconds, reversed, so that starts close in time get distant seeds.
Int seedFromClock() {
    // A time ending in 456789 gives 987654, and one second later 456790 gives 097654, read as
    // 97654.
    const std::string seconds = std::to_string(Time::nowMs() / Time::msPerSecond);
    return Strings::toInt(std::string(seconds.rbegin(), seconds.rend()).substr(0, 6)).value_or(0);
}

void enterGame(Node& scene) {
    host::setKeepScreenOn(true);
    // Both listeners are registered with the scene. Music is muted by volume, not stopped.
    Global::addNotice(
        Notice::event_come_to_foreground, [] { audio::setMusicVolume(1); }, scene);
    Global::addNotice(
        Notice::event_come_to_background, [] { audio::setMusicVolume(0); }, scene);
    AppBridge::start();
    G_SDK_REPORT(splashFinished);
    Dialogs::showDialog("Login");
    Clock::start();
}

void playSplash(Node& scene) {
    std::vector<Action> steps;
    for (const char* picture : {"health.png", "banhao.png"}) {
        // Missing pictures are left out; with none at all, the sequence goes straight to the game.
        if (!Files::exists(picture)) continue;
        Widget& splash = scene.addChild(Layout::load("minimal/splash"));
        splash.image("img_splash").setPicture(picture);
        // Each picture takes two seconds, one to fade in and one to fade out, and is then removed.
        steps.push_back(onNode(splash, sequence(fadeIn(splashFadeSeconds), fadeOut(splashFadeSeconds))));
        steps.push_back(call([&splash] { splash.removeFromParent(); }));
    }
    steps.push_back(call(enterGame));
    scene.run(sequence(std::move(steps)));
}

} // namespace

void preload() {
    // A hot update may just have replaced any of these.
    Files::purgeCache();
    Layout::purgeCache();

    AndroidBridge::setAndroidAction(SDK::ACTION_INIT);
    TaskCodeHelp::forceDirection();
    Node& scene = stage().replaceScene();
    ui_scene(scene);
    scene.whenExited([&scene] {
        // Leaving the stage is not enough: the clock is destroyed only if the scene has been
        // removed.
        if (scene.removed()) Clock::destroy();
    });
    playSplash(scene);
    Random::shared() = Random(seedFromClock());
}

} // namespace sortie::PreLoadSrc
