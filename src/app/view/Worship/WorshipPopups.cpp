/*
 * Holds the three popups of the podium: choosing a salute, editing the motto and collecting
 * income. Each sends a request, has `ArenaController` update the held data from the reply and then
 * pushes a notice on which the podium redraws. That order matters, because the podium reads the
 * held data as soon as the notice arrives.
 */
#include "app/controller/ArenaController.h"
#include "app/controller/MaskWordController.h"
#include "app/data/ArenaData.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

// One number serves as the suffix of the `btn_kind` widget, the row id for `getGuildWorship` and
// the `type` sent to the server, so the values must stay 1, 2 and 3.
enum Kind { freeKind = 1, goldKind, diamondKind };
// `save` measures the text against 48, while the edit box is given the larger 60.
constexpr int mottoWidth = 48, mottoBoxUnits = 60;

// Gives null when there is no target for the place, so callers have to test the result.
const WorshipTarget* targetAt(const Value& place) {
    return ArenaController::worshipTargetAt(place);
}

/// The choice between a free salute and the paid ones.
class WorshipMethod final : public Screen {
    void controlRegister() override {
        for (const int kind : {freeKind, goldKind, diamondKind}) onTap(option(kind), [this, kind] { salute(kind); });
    }

    void refreshUI() override {
        const Int left = ArenaController::getWorshipsLeft();
        // Also reached after each salute, so the popup stays open for the next one and closes
        // itself once the last is used.
        if (left == 0) return close();
        label("lbl_left").setText(std::to_string(left) + "/" + std::to_string(ArenaController::getWorshipAllowance()));
        for (const int kind : {freeKind, goldKind, diamondKind})
            option(kind).label("lbl_oil").setText(L(13046) + SQL::getGuildWorship(kind)["oil"].toText());
        label("lbl_gold").setText(SQL::getGuildWorship(int{goldKind})["gold"].toInt());
        label("lbl_diamond").setText(SQL::getGuildWorship(int{diamondKind})["diamond"].toInt());
    }

    void salute(int kind) {
        if (ArenaController::getWorshipsLeft() <= 0) return void(Message::show(L(111147)));
        send("Worship_Worship", {{"fid", _param["uid"]}, {"type", kind}}, [this, kind](const Value& reply) {
            // Recorded before `refreshUI`, which reads the number of salutes left again.
            ArenaController::saluted(_param["index"], kind);
            refreshUI();
            SpecialEffects::showItemGot(std::vector<Goods>{{ATTR_CODE::OIL, TOOL_TYPE::ATTR, reply["gotOil"].toInt()}},
                                        [] { Global::UIPushNotice(Notice::WORSHIP_SUCCESS); });
        });
    }

    Widget& option(int kind) { return widget("btn_kind" + std::to_string(kind)); }
};

/// Edits what the player's place on the podium says.
class WorshipMotto final : public Screen {
    void controlRegister() override {
        ExWord::editHandler(box(), mottoBoxUnits, L(13008));
        onTap("btn_save", [this] { save(); });
    }

    void refreshUI() override {
        if (const WorshipTarget* target = targetAt(_param["index"]))
            box().setText(MaskWordController::filterWords(target->motto));
    }

    void save() {
        const std::string typed = box().text();
        // Trimming serves only this test: a motto of blanks is refused, but blanks around other
        // text are kept.
        if (Strings::trim(typed).empty()) return void(Message::show(L(13008)));
        // The length is taken from the text as typed, before the word filter. The message names
        // 24, half of the 48 units.
        if (ExWord::getCNENLength(typed) > mottoWidth) return void(Message::show(L(101316, {mottoWidth / 2})));
        const std::string motto = MaskWordController::filterWords(typed);
        // The motto is URL-encoded for the request only; the plain filtered text is what gets
        // stored locally.
        send("Worship_WorshipMotto", {{"motto", Codec::urlEncode(motto)}}, [this, motto] {
            Message::show(L(13009));
            ArenaController::storeMotto(_param["index"], motto);
            Global::UIPushNotice(Notice::WORSHIP_UPDATE_MOTTO_SUCCESS);
            close();
        });
    }

    EditBox& box() { return get<EditBox>("edit_motto"); }
};

/// Collects the gold that others' salutes have brought the player.
class WorshipReword final : public Screen {
    void controlRegister() override {
        onTap("btn_get", "propGet", [this] { collect(); });
    }

    void refreshUI() override { label("lbl_gold").setText(PlayerData.WorshipIncome); }

    void collect() {
        send("Worship_WorshipReward", Value::map(), [this](const Value& reply) {
            // The reply carries the income that remains, so the amount collected is the
            // difference: 500 held and 0 remaining gives 500. When nothing was gained, a message
            // appears and the popup stays open.
            const Int gold = PlayerData.WorshipIncome - reply["guildWorshipIncome"].toInt();
            if (gold <= 0) return void(Message::show(L(13043)));
            ArenaController::collectedWorshipIncome(gold);
            Global::UIPushNotice(Notice::WORSHIP_REWARD_SUCCESS);
            close();
            SpecialEffects::showItemGot(std::vector<Goods>{{ATTR_CODE::GOLD, TOOL_TYPE::ATTR, gold}});
        });
    }
};

// These names must match the ones that the podium screen passes to `open`.
const ScreenEntry<WorshipMethod> methodEntry{"WorshipMethod", {.layout = "WorshipMethod", .popup = true}};
const ScreenEntry<WorshipMotto> mottoEntry{"WorshipMotto", {.layout = "WorshipMotto", .popup = true}};
const ScreenEntry<WorshipReword> rewardEntry{"WorshipReword", {.layout = "WorshipReword", .popup = true}};

} // namespace
} // namespace sortie
