/*
 * Shows one of the four masteries of a unit at a time and can strengthen its equipment in one
 * request. _kind picks the tab, and refreshUI rebuilds the levels, the bonus lists and the piece
 * panels from it and from the plane's data. A strengthen-all reply isn't drawn at once: playSteps
 * queues it in _summaries, lights up the raised pieces in turn, redraws the screen and then toasts
 * a summary. The namespace functions at the end turn a mastery record or a reply into text, for
 * this screen and for others.
 */
#include "app/view/Equip/StrengthMaster.h"

#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/model/StrengthMasterModel.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

#include <deque>

namespace sortie {
namespace {

using namespace StrengthMasterModel;

/// The button and the UI texts of each mastery, in the order of their kinds.
struct Tab {
    std::string_view button;
    Int head, level, requirement;
};
// Read as tabs[kind - 1], so the kinds have to run from 1 to 4 without a gap.
constexpr Tab tabs[] = {{"btn_eu", 23001, 23003, 23011},
                        {"btn_et", 23004, 23006, 23012},
                        {"btn_pu", 23001, 23008, 23013},
                        {"btn_pt", 23004, 23010, 23014}};

struct Bonus {
    std::string_view column;
    Int text;
    double divisor = 1;
};
// The two harm columns are divided by 100, so a stored 250 reads as 2.5. The lines of
// getBonusLines follow this order.
constexpr Bonus bonuses[] = {{"attack", 23015}, {"defense", 23016},           {"anger", 23017},
                             {"life", 23018},   {"harmIncrease", 23019, 100}, {"harmDecrease", 23020, 100}};

constexpr Int piecePanels = 4;
constexpr int flashFrames = 14, flashRate = 30;
constexpr double flashInterval = 0.5, fadeSeconds = 0.3, pulseSeconds = 0.1;
constexpr float pulseScale = 1.2f;

bool isOfParts(Int kind) {
    return kind >= PARTS_STREN;
}

/// Where a piece stands among those of its kind, from 1.
Int panelOf(Int code) {
    const Int type = SQL::getEquip(code)["type"].toInt();
    // A type without an index is counted from HK: HK itself gets panel 1, and the type one above
    // it panel 2.
    return EquipController::getIndexByType(type).value_or(type - EQUIP_TYPE::HK + 1);
}

/// Shows the four masteries of a unit, whose id it is opened with, and strengthens all of its equipment at once.
class StrengthMasterScreen final : public Screen {
    void controlRegister() override {
        for (Int kind = EQUIP_STREN; kind <= PARTS_TRANS; ++kind)
            onTap(tabs[kind - 1].button, Sound::tabSwitch, [this, kind] { btnType(kind); });
        onTap("btn_strengthen", [this] { btnStrengthen(); });
    }

    void noticeRegister() override {
        // The clamp keeps the kind inside tabs; a notice that carries 0 opens the first tab.
        on(Notice::REFRESH_MASTER,
           [this](const Value& kind) { btnType(std::clamp(kind.toInt(), EQUIP_STREN, PARTS_TRANS)); });
    }

    void onExit() override {
        // Closed while the pieces still light up: the summaries come all the same.
        while (!_summaries.empty()) showSummary();
        Global::UIPushNotice(Notice::PLANEMAIN_VISIBLE);
    }

    void btnType(Int kind) {
        // The part tabs need both part slots filled. Otherwise _kind keeps its value, and the tab
        // that was open stays.
        if (isOfParts(kind) && !(isFitted(EQUIP_TYPE::HK) && isFitted(EQUIP_TYPE::XK))) {
            Message::show(L(23025));
            return;
        }
        _kind = kind;
        refresh();
    }

    void refreshUI() override {
        for (Int kind = EQUIP_STREN; kind <= PARTS_TRANS; ++kind) {
            widget(tabs[kind - 1].button).setEnabled(kind != _kind);
            titleTab(widget(tabs[kind - 1].button), kind == _kind);
        }
        widget("btn_strengthen").setVisible(_kind == EQUIP_STREN);
        showLevels();

        // Equipment and parts share the same four panels, so all are hidden before the pieces of
        // this tab bring theirs back. An id without a piece leaves its panel hidden.
        for (Int number = 1; number <= piecePanels; ++number) panel(number).setVisible(false);
        for (const auto& [type, id] : plane().equip) {
            const Equipment* piece = EquipController::getEquipInfoById(id);
            if (piece && (type >= EQUIP_TYPE::HK) == isOfParts(_kind)) refreshEquip(*piece);
        }
    }

    void showLevels() {
        const Tab& tab = tabs[_kind - 1];
        const Int level = masterLv(_kind);
        const Requirement next = requirement();
        image("img_emblem").setPicture(StrengthMaster::getEmblem(_kind));
        label("Text_5").setText(L(tab.head));
        label("Text_6").setText(L(tab.level, {level}));
        widget("pnl_compare").setVisible(!next.isTop);
        widget("Text_6_1_0").setVisible(!next.isTop);
        widget("Image_bgMiddle").setVisible(next.isTop);
        if (next.isTop) return setScrollview("Text_6_0_0", "scv_middle", level);
        setScrollview("Text_6_0", "scv_left", level);
        setScrollview("Text_6_1", "scv_right", level + 1);
        label("Text_6_1_0").setText(L(tab.requirement, {next.level}));
    }

    void setScrollview(std::string_view heading, std::string_view listName, Int level) {
        label(heading).setText(L(tabs[_kind - 1].level, {level}));
        std::vector<std::string> lines = StrengthMaster::getBonusLines(_kind, level);
        // A level without bonuses gets one line of text instead of an empty list.
        if (lines.empty()) lines.push_back(L(23027));
        auto& list = get<ListView>(listName);
        list.clearItems();
        for (const std::string& line : lines) list.pushItem().label("lbl_bonus").setText(line);
    }

    void refreshEquip(const Equipment& piece) {
        Widget& row = panel(panelOf(piece.code));
        row.setVisible(true);
        ItemCell::in(row.widget("pnl_icon")).show({piece.code, TOOL_TYPE::EQUIP, 0}, {.tappable = false});
        showGradeName(row.label("txt_name"), SQL::getEquip(piece.code));
        // At least 1, because it divides the percentage below.
        const Int needed = std::max<Int>(1, requirement().level);
        // Progress is capped at the target: with 20 needed, level 13 shows 13/20 and 65 percent,
        // and level 27 shows 20/20 and a full bar.
        const Int reached =
            std::min(needed, _kind == EQUIP_STREN || _kind == PARTS_STREN ? piece.lv : piece.transformLv);
        row.label("lbl_count").setText(fmt::format("{}/{}", reached, needed));
        row.bar("bar_progress").setPercent(100.f * static_cast<float>(reached) / static_cast<float>(needed));
    }

    void btnStrengthen() {
        const std::optional<Int> cost = EquipController::getCheapestStrengthening(plane());
        if (!cost) return;
        if (PlayerData.gold < *cost) {
            openPopup("DropGuide", {.param = {{"code", ATTR_CODE::GOLD}}});
            return;
        }
        // The old level is taken when the request is made. The callback reads the level again, so
        // it relies on PlaneData holding the reply's changes by then.
        send("Equip_StrenAll", {{"planeId", _param}}, [this, before = masterLv(EQUIP_STREN)](const Value& reply) {
            Global::UIPushNotice(Notice::EQUIP_TRAIN_SUCCESS);
            playSteps(reply, masterLv(EQUIP_STREN) != before);
        });
    }

    /// The pieces light up one after another.
    void playSteps(const Value& reply, bool isNewMasterLv) {
        std::vector<Equipment> raised;
        // These are copies from the reply, so each flash shows the level that this reply brought,
        // whatever arrives in the meantime.
        for (const Value& change : reply["equipList"]) raised.push_back(Equipment::from(change["nextdata"]));
        Sort::by(raised, SortController::strengthMasterSortList, [](const Equipment& piece) {
            return Value{{"typeOrder", panelOf(piece.code)}};
        });

        std::vector<Action> steps;
        for (const Equipment& piece : raised) {
            // The pause goes between pieces only: three of them light up at 0, 0.5 and 1 second.
            if (!steps.empty()) steps.push_back(delay(flashInterval));
            steps.push_back(call([this, piece] { flash(piece); }));
        }
        // The full redraw waits until after the last flash; done earlier, it would show the new
        // counts all at once.
        steps.push_back(isNewMasterLv ? playElementsFadeAni() : call([this] { refresh(); }));
        steps.push_back(call([this] { showSummary(); }));
        // Queued before the show starts, so that onExit finds the reply if the screen closes
        // halfway. Each show takes one entry off again.
        _summaries.push_back(reply);
        run(sequence(steps));
    }

    /// The summary of the earliest strengthen-all whose show has not ended.
    void showSummary() {
        // Needs an entry in the queue, since front on an empty deque is undefined.
        StrengthMaster::showSummary(_summaries.front());
        _summaries.pop_front();
    }

    void flash(const Equipment& piece) {
        // The player may have gone on to another tab, whose panels count something else.
        if (_kind != EQUIP_STREN) return;
        refreshEquip(piece);
        TaskCodeHelp::runPlistAni(panel(panelOf(piece.code)).widget("pnl_icon"), "zhuangbeichuxian", flashFrames,
                                  flashRate, {.loops = 1});
    }

    Action playElementsFadeAni() {
        Widget& levels = widget("pnl_levels");
        const Action pulse = sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1));
        // The redraw sits between the fades, so the levels change while pnl_levels is invisible.
        // The whole runs 0.3 + 0.1 + 0.1 + 0.3 = 0.8 seconds.
        return sequence(onNode(levels, fadeOut(fadeSeconds)), call([this] { refresh(); }),
                        onNode(label("Text_6"), pulse), onNode(levels, fadeIn(fadeSeconds)));
    }

    const Plane& plane() const { return PlaneData.find(_param.toInt()); }
    // A slot that is missing and a slot that holds 0 both count as empty.
    bool isFitted(Int slotType) const { return plane().equip.contains(slotType) && plane().equip.at(slotType) != 0; }
    Int masterLv(Int kind) const { return PlaneController::getMasterLv(kind, plane()); }
    Requirement requirement() const {
        // No further requirement means that the mastery is at its top.
        return getNextRequirementByTypeAndLv(_kind, masterLv(_kind)).value_or(Requirement{.isTop = true});
    }
    Widget& panel(Int number) { return widget(fmt::format("pnl_piece{}", number)); }

    Int _kind = EQUIP_STREN;
    /// The replies of the strengthen-alls whose pieces still light up, in order.
    std::deque<Value> _summaries;
};

const ScreenEntry<StrengthMasterScreen> entry{
    "StrengthMaster", {.layout = "StrengthMaster", .banner = true, .footer = false, .background = Background::common}};

} // namespace

std::vector<std::string> StrengthMaster::getBonusLines(Int kind, Int masterLv) {
    const Row row = getMasterRecordFromTempByTypeAndLv(kind, masterLv);
    std::vector<std::string> lines;
    for (const Bonus& bonus : bonuses) {
        const double amount = row[bonus.column].toDouble() / bonus.divisor;
        // Zero bonuses are left out, so the position of a line depends on which others the level
        // has.
        if (amount != 0) lines.push_back(L(bonus.text, {Strings::number(amount)}));
    }
    return lines;
}

std::string StrengthMaster::getEmblem(Int kind) {
    return fmt::format("ui/Equip/master{}.png", kind);
}

void StrengthMaster::showSummary(const Value& reply) {
    const std::string summary =
        fmt::format("{}，{}，{}{}", L(7006, {reply["upgradeTimes"]}), L(7004, {reply["critTimes"]}), L(2159),
                    ExWord::bigIntegerFormat(reply["costGold"].toInt()));
    Message::show(summary, {.area = Message::resultArea(), .withImage = reply["critTimes"].toInt() > 0, .kind = 0});
}

} // namespace sortie
