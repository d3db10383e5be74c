#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"

#include <cmath>

namespace sortie {
namespace {

constexpr int slotCount = 4;
constexpr Int emptySlot = 0, notStarted = 1;
/// Opening early costs this many diamonds for every started half hour that is left.
constexpr double earlyOpenStep = 1800;
constexpr Int earlyOpenPrice = 20;
constexpr int animationTag = 7;

/// Four chest slots: a chest is started, unlocks over its time, and then opens for free, or at once for diamonds.
class Treasure final : public Screen {
    void controlRegister() override {
        for (int slot = 1; slot <= slotCount; ++slot) {
            Widget& panel = box(slot);
            for (const char* open : {"button_get", "button_breaknow"})
                onTap(panel.button(open), Sound::baseButton, [this, slot] { btnOpen(slot); });
            onTap(panel.button("button_break"), Sound::baseButton, [this, slot] { btnBegin(slot); });
        }
        bindHelp("btn_help", Sound::windowOpen, L(101324), L(20028));
    }

    // The day's new chest comes only with the slots' own fetch.
    void noticeRegister() override {
        on(Notice::NEW_DAY, [this] { fetch(); });
    }

    void onEnter() override {
        refresh();
        fetch();
    }

    void fetch() {
        send("Treasure_GetInfo", {}, [this] { refresh(); });
    }

    void refreshUI() override {
        stopEverySecond();
        for (int slot = 1; slot <= slotCount; ++slot) showSlot(slot);
        // Every unlocking chest counts down on its own.
        everySecond([this] { tick(); });
    }

    void showSlot(int slot) {
        Widget& panel = box(slot);
        const Value& chest = slotOf(slot);
        const Int time = chest["time"].toInt();
        panel.setVisible(time != emptySlot);
        if (time == emptySlot) return;
        const Row row = SQL::getTreasures(chest["code"]);
        panel.label("text_boxname").setText(row["chestName"].toText());
        panel.image("image_box").setPicture(Asset::getItemIcon(row["chestPicture"])).setVisible(true);
        panel.stopAction(animationTag);
        const bool unlocking = time != notStarted;
        for (const char* hidden : {"button_get", "panel_break"}) panel.widget(hidden).setVisible(false);
        panel.button("button_break").setVisible(!unlocking);
        panel.widget("particle_break").setVisible(unlocking);
        panel.button("button_breaknow").setVisible(unlocking);
        if (unlocking) showCountdown(slot);
    }

    void tick() {
        for (int slot = 1; slot <= slotCount; ++slot)
            if (slotOf(slot)["time"].toInt() > notStarted) showCountdown(slot);
    }

    /// Shows the time left of an unlocking chest, or the open chest once its time is up.
    void showCountdown(int slot) {
        Widget& panel = box(slot);
        const double left = secondsLeft(slot);
        if (left > 0) return void(panel.label("text_breaktime").setText(L(101328, {ExWord::timeConvert2(left)})));
        if (panel.widget("panel_break").visible()) return;
        const Int picture = SQL::getTreasures(slotOf(slot)["code"])["chestPicture"].toInt();
        const std::pair<const char*, Int> opened[] = {
            {"image_open1", 1}, {"image_shine1", 2}, {"image_open2", 3}, {"image_shine2", 5}};
        for (const auto& [image, offset] : opened) panel.image(image).setPicture(Asset::getItemIcon(picture + offset));
        for (const char* hidden : {"button_breaknow", "particle_break", "image_box"})
            panel.widget(hidden).setVisible(false);
        panel.widget("panel_break").setVisible(true);
        panel.button("button_get").setVisible(true);
        TaskCodeHelp::playLayoutAni(panel, "Treasure", {.loop = true}, animationTag);
    }

    void btnBegin(int slot) {
        send(
            "Treasure_Begin", {{"index", slot}}, [this] { refresh(); }, fetchIfLost());
    }

    // The price follows the time left of the chest that was tapped.
    void btnOpen(int slot) {
        const double left = secondsLeft(slot);
        if (left <= 0) return open(slot);
        const Int cost = static_cast<Int>(std::ceil(left / earlyOpenStep)) * earlyOpenPrice;
        confirm(L(101324), L(101327, {cost}), [this, slot] { open(slot); });
    }

    void open(int slot) {
        send(
            "Treasure_Open", {{"index", slot}},
            [this](const Value& reply) {
                refresh();
                SpecialEffects::showItemGot(reply["rewardList"]);
            },
            fetchIfLost());
    }

    /// A start or an opening whose reply is lost may have gone through: the slots are read again, as the server now
    /// holds them.
    Callback fetchIfLost() {
        return [this](const Value& refusal) {
            if (!refusal.isPresent()) fetch();
        };
    }

    /// Not rounded: a chest whose last second has begun is still shut.
    double secondsLeft(int slot) const {
        const Int time = slotOf(slot)["time"].toInt();
        if (time <= notStarted) return 0;
        return std::max(static_cast<double>(time - PlayerData.KAV_SERVER_TIME) / 1000, 0.0);
    }

    static const Value& slotOf(int slot) { return PlayerData.treasureData[std::to_string(slot)]; }
    Widget& box(int slot) { return widget(fmt::format("Panel_box{}", slot)); }
};

const ScreenEntry<Treasure> entry{
    "Treasure", {.layout = "Treasure", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
