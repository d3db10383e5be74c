// The benchmarks that play the real client and draw its frames.

#include "tools/bench/Playing.h"
#include "app/battle/Engine.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Strings.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "tools/bench/Benchmarks.h"
#include "tools/drive/Journey.h"

#include <ctime>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace sortie::bench {
namespace {

using drive::Journey;

constexpr double ownShareTarget = 2, startTarget = 5500;
constexpr double memoryTarget = 400, bytesPerMegabyte = 1024 * 1024;
/// Megabytes of growth that count as none: caches and free lists move by a few either way.
constexpr double memoryNoise = 5;
constexpr int warmUpFrames = 20, sampledFrames = 200, longestBattleFrames = 600;

/// Of all threads of the process, the renderer's among them.
double processorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Plays frames for as long as `prepare`, which is given the frame's number, returns true.
void sampleFrames(std::string_view scene, Results& results, const std::function<bool(int)>& prepare) {
    for (int frame = 0; frame < warmUpFrames; ++frame) playFrame();
    std::vector<double> whole, own, processor;
    for (int frame = 0; prepare(frame); ++frame) {
        const double processorBefore = processorMilliseconds();
        const FrameTime time = playFrame();
        processor.push_back(processorMilliseconds() - processorBefore);
        whole.push_back(time.drawn);
        own.push_back(time.recorded);
    }
    results.push_back({fmt::format("{}: whole frame, p95 (median {:.1f} ms; processor time of all threads {:.1f} ms)",
                                   scene, percentile(whole, 0.5), percentile(processor, 0.5)),
                       percentile(whole, 0.95), frameInterval});
    results.push_back({fmt::format("{}: the game's own share, p95", scene), percentile(own, 0.95), ownShareTarget});
}

bool standStill(int frame) {
    return frame < sampledFrames;
}

/// Keeps a finger dragging up and down the middle of the screen.
bool scroll(int frame) {
    constexpr int stroke = 25;
    constexpr float unitsPerFrame = 20, lowest = 350;
    const int phase = frame % (2 * stroke);
    const Vec2 finger{designSize.width / 2, lowest + unitsPerFrame * std::min(phase, 2 * stroke - phase)};
    Input& input = stage().input();
    if (frame == 0) input.touchDown(finger, 0);
    input.touchMove(finger, 0);
    if (frame == sampledFrames) input.cancelAllTouches();
    return frame < sampledFrames;
}

bool fight(int frame) {
    return frame < longestBattleFrames && Engine::getInstance() && Engine::getInstance()->isRunning();
}

double residentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / bytesPerMegabyte;
}

/// Without the free space that the allocator keeps, so a leak shows here first.
double allocatedMegabytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / bytesPerMegabyte;
}

/// What has been closed is kept for a while.
void idle(Journey& journey) {
    constexpr double idleSeconds = 30;
    journey.advance(idleSeconds);
    playFrame();
}

/// Draws only now and then, which is enough to load what is shown.
void playSession(Journey& journey, int battles, int openings) {
    constexpr int rivals = 10;
    for (int battle = 0; battle < battles; ++battle) {
        journey.run(fmt::format("battle replay {}", battle % rivals));
        playBattleToEnd(journey);
        journey.run("expect screen MainCity");
    }
    openScreens(journey, openings);
    idle(journey);
}

} // namespace

FrameTime playFrame(double seconds) {
    const Stopwatch watch;
    stage().tick(seconds);
    const double updated = watch.milliseconds();
    const FrameTime drawing = drawFrame();
    return {updated + drawing.recorded, updated + drawing.submitted, updated + drawing.drawn};
}

FrameTime drawFrame() {
    const Stopwatch watch;
    FrameTime time{};
    const Size screen = stage().visibleSize();
    Renderer::shared().record(stage(), {0, 0, screen.width, screen.height});
    time.recorded = watch.milliseconds();
    Renderer::shared().submit();
    time.submitted = watch.milliseconds();
    glFinish();
    time.drawn = watch.milliseconds();
    return time;
}

void returnToCity(Journey& journey) {
    Dialogs::showDialog("MainCity");
    Dialogs::clearQueue();
    journey.advance(0.5);
    // A screen closed in the middle of a show may open what ends it once it has closed: the strengthening's summary.
    if (Dialogs::getCurDialogName() != "MainCity") {
        Dialogs::showDialog("MainCity");
        Dialogs::clearQueue();
        journey.advance(0.5);
    }
}

bool playBattleToEnd(Journey& journey) {
    constexpr double secondsBetweenFrames = 5;
    if (!Engine::getInstance()) return false;
    for (; Engine::getInstance(); journey.advance(secondsBetweenFrames)) playFrame();
    return true;
}

void measureStart(Journey& journey, double earlierMilliseconds, Results& results) {
    const Stopwatch booting;
    journey.run("boot");
    double total = earlierMilliseconds + booting.milliseconds() + stage().elapsed() * 1000;
    // As in the window, a frame lasts its interval unless its work takes longer, and the next makes up for it. A screen
    // takes touches from its second frame on.
    constexpr int framesUntilUsable = 2;
    int shown = 0;
    for (double length = frameInterval; shown < framesUntilUsable; total += length) {
        if (stage().elapsed() > journey.patience()) throw drive::Failure("the login screen does not come");
        length = std::max(playFrame(length / 1000).drawn, frameInterval);
        if (Dialogs::isOpen("InputUserId")) ++shown;
    }
    results.push_back({"process start to a usable login screen", total, startTarget});
}

void measureFrames(Journey& journey, Results& results) {
    sampleFrames("main city", results, standStill);

    journey.run("tap btn_plane");
    sampleFrames("hangar", results, standStill);
    returnToCity(journey);

    journey.run("tap bagBtn");
    sampleFrames("scrolling the bag", results, scroll);
    returnToCity(journey);

    // The maps that move of themselves.
    const std::pair<std::string_view, std::vector<std::string_view>> maps[] = {
        {"the mining war's sea", {"washGoldBtn", "btn_miningpvp"}},
        {"the world boss", {"btn_athletics", "btn_pve", R"(list/"World Boss"/img_icon)"}},
        {"a guild hall", {"unionBtn"}},
        {"the military bases", {"btn_athletics", "btn_pve", R"(list/"Military Bases"/img_icon)"}},
    };
    for (const auto& [name, route] : maps) {
        for (std::string_view target : route) journey.run(fmt::format("tap {}", target));
        sampleFrames(name, results, standStill);
        returnToCity(journey);
    }

    journey.run("battle replay 0");
    sampleFrames("battle of two full sides", results, fight);
    journey.run("battle watch");
    journey.run("expect screen MainCity");

    journey.run("battle tactics 20015,20025,20013");
    journey.run("battle tower 150");
    journey.run("tap btn_auto1");
    sampleFrames("battle with player skills", results, fight);
    journey.run("host call _G_LOGOUT_ACCOUNT");
    journey.run("login 900");
}

void measureMemory(Journey& journey, Results& results) {
    journey.run("tap btn_plane");
    for (int frame = 0; frame < warmUpFrames; ++frame) playFrame();
    returnToCity(journey);
    journey.run("battle replay 0");
    playBattleToEnd(journey);
    idle(journey);
    results.push_back(
        {"resident memory after main city, hangar and a battle", residentMegabytes(), memoryTarget, "MB"});

    // A quarter of the session first fills the caches, which is not growth.
    constexpr int quarters = 4, battles = 100, openings = 1000;
    playSession(journey, battles / quarters, openings / quarters);
    const double before = residentMegabytes(), allocatedBefore = allocatedMegabytes();
    results.push_back({"resident memory once every screen has been opened", before, memoryTarget, "MB"});
    std::vector<std::string> resident, heap;
    for (int quarter = 0; quarter < quarters; ++quarter) {
        playSession(journey, battles / quarters, openings / quarters);
        resident.push_back(fmt::format("{:.1f}", residentMegabytes()));
        heap.push_back(fmt::format("{:.1f}", allocatedMegabytes()));
    }
    results.push_back({fmt::format("its growth over 100 more battles and 1,000 openings (after each quarter {} MB)",
                                   Strings::join(resident, ", ")),
                       residentMegabytes() - before, memoryNoise, "MB"});
    results.push_back({fmt::format("growth of the heap in use over the same (from {:.1f} MB, after each quarter {} MB)",
                                   allocatedBefore, Strings::join(heap, ", ")),
                       allocatedMegabytes() - allocatedBefore, memoryNoise, "MB"});
}

} // namespace sortie::bench
