/*
 * Draws the map of one chapter from the shared BattlefieldData and turns taps into server
 * commands. The replies to the fetch, next-chapter and reset commands run redrawUnselected, which
 * drops the selection and repaints through refreshUI; that leaves single points to drawPoint and
 * the box to drawBox. The links' geometry is separate: fitMap lays them from the holders'
 * positions on entry and whenever pnl_field is resized. A tap on a point goes through choosePoint
 * to the fight card, and the notices of a won fight or an opened box bring a redraw.
 */
#include "app/controller/BattlefieldController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Store/ShopsLead.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sortie {
namespace {

using namespace BattlefieldController;

constexpr Int helpRow = 31;
constexpr Int points = 12, lastChapter = 4;
// The number of opens left while the box is still untouched; btnNext compares against it.
constexpr Int boxFull = 5;
constexpr float boxEffectScale = 30;
constexpr Vec3 boxEffectPlace{40, 50, 0};
constexpr int boxPicture = 6;
// Three columns of points: 1 to 3 lead to 4 to 6, and so on by steps of three, with sideways links
// from the second row on. Number 13 is the box, reached from 10, 11 and 12. Each link is listed
// once, the lower number first, and needs a widget of the matching name in the layout.
constexpr std::array<std::pair<Int, Int>, 18> links{{{1, 4},
                                                     {2, 5},
                                                     {3, 6},
                                                     {4, 5},
                                                     {4, 7},
                                                     {5, 6},
                                                     {5, 8},
                                                     {6, 9},
                                                     {7, 8},
                                                     {7, 10},
                                                     {8, 9},
                                                     {8, 11},
                                                     {9, 12},
                                                     {10, 11},
                                                     {10, 13},
                                                     {11, 12},
                                                     {11, 13},
                                                     {12, 13}}};

/// The holder of a point; the one after the last is the chapter's box.
std::string pointName(Int point) {
    // Point 12 gives "pnl_12" and 13 gives "pnl_box", so the links to the box can be laid by the
    // same loop as the others.
    return point > points ? "pnl_box" : fmt::format("pnl_{}", point);
}

std::string linkName(Int one, Int other) {
    // The numbers are sorted because drawPoint starts from the locked point, which may be the
    // higher end: 5 and 2 still give "img_barbg25".
    return fmt::format("img_barbg{}{}", std::min(one, other), std::max(one, other));
}

/// The battlefield's map of the current chapter: twelve enemy points, linked up to the chapter's box.
class Battlefield final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(8007), helpRow);
        label("lbl_btnname").setText(L(110265));
        onTap("pnl_box", Sound::windowOpen, [this] { open("BattlefieldBox"); });
        onTap("btn_next", Sound::baseButton, [this] { btnNext(); });
        onTap("btn_refresh", Sound::baseButton, [this] { btnReset(); });
        // The ranking is fetched first and the popup opens from the reply, since BattlefieldRank
        // reads its rows from BattlefieldData on entering and sends no request itself.
        onTap("btn_rank", Sound::windowOpen,
              [this] { send("Battlefield_GetRank", Value::map(), [this] { open("BattlefieldRank"); }); });
        onTap("btn_exchange", Sound::windowOpen, [] { ShopsLead::btnBattlefieldStore(); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
    }

    void noticeRegister() override {
        // BattlefieldBox pushes the second of these after an opening, so the box picture here
        // follows the opens left.
        for (const std::string_view notice : {Notice::BATTLEFIELD_FIGHT_SUCCESS, Notice::BATTLEFIELD_BOX_GET})
            on(notice, [this] { redrawUnselected(); });
        // The level changes just the number of resets allowed, so the label is redrawn alone and
        // the selection stays.
        on(Notice::VIP_LV_UP, [this] { showResets(); });
        // The day's fights and resets come only with the map's own fetch.
        on(Notice::NEW_DAY, [this] { send("Battlefield_GetInfo", Value::map(), [this] { redrawUnselected(); }); });
    }

    void onEnter() override {
        // The callback covers later changes of size; the direct call below lays the map for the
        // size it has now.
        widget("pnl_field").whenResized([this] { fitMap(); });
        fitMap();
        redrawUnselected();
    }

    /// The map keeps its drawing and shrinks as a whole on a short screen; on a tall one it grows and its points
    /// spread, so each link is laid again from the middle of one point to the middle of the other.
    void fitMap() {
        Widget& map = widget("pnl_map");
        // The scale is capped at 1: a field 600 high with a map 800 high gives 0.75, while a field
        // higher than the map leaves it at full size.
        map.setScale(std::min(1.f, widget("pnl_field").height() / map.height()));
        for (const auto& [one, other] : links) {
            const Vec2 from = widget(pointName(one)).position(), to = widget(pointName(other)).position();
            // The link is centred between its two ends, as long as their distance and turned along
            // it. A way of (30, 40) gives a width of 50 and a rotation of about -53 degrees, atan2
            // being in radians and its sign reversed.
            const Vec2 way = to - from;
            widget(linkName(one, other))
                .setWidth(std::hypot(way.x, way.y))
                .setPosition((from + to) / 2.f)
                .setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
        }
    }

    void checkUIHint() override { RedPoint::hint(button("btn_next"), checkHint()); }

    void redrawUnselected() {
        // Zero means that no point is chosen; drawPoint then puts the choice mark on an enemy that
        // is already hurt.
        _curSelectPoint = 0;
        refreshUI();
    }

    void refreshUI() override {
        const BattlefieldState& field = BattlefieldData;
        showResets();
        label("lbl_fight").setText(L(111284, {field.fightTimes}));
        // All links are shown before the points are drawn, because drawPoint hides those of locked
        // points. In the other order the hidden links would come back, and without this line a
        // link would stay hidden after its point was unlocked.
        for (const auto& [one, other] : links) widget(linkName(one, other)).setVisible(true);
        for (Int point = 1; point <= points; ++point) drawPoint(point);
        // There is one bar fewer than there are chapters. In chapter 3, bars 1 and 2 show, tabs 1
        // and 2 take the picture of a passed chapter, tab 3 that of the current one and tab 4 that
        // of a later one.
        for (Int bar = 1; bar < lastChapter; ++bar)
            widget(fmt::format("bar_chapter{}", bar)).setVisible(field.chapter > bar);
        for (Int tab = 1; tab <= lastChapter; ++tab) {
            const char* picture = tab == field.chapter  ? "Battlefield_5"
                                  : tab < field.chapter ? "Battlefield_6"
                                                        : "Battlefield_7";
            image(fmt::format("img_chapterbg{}", tab)).setPicture(Asset::getCommonImg(picture));
            label(fmt::format("lbl_chapter{}", tab)).setColor(tab == field.chapter ? Colors::c_yellow : Color::white());
        }
        button("btn_next").setVisible(canToNext() && field.chapter != lastChapter);
        drawBox();
    }

    void showResets() {
        const Int allowed = SQL::getVip(PlayerData.vipLv)["battlefieldTimes"].toInt();
        // Shows the resets still to be had: with 3 allowed at this VIP level and 1 used, the label
        // ends in 2.
        label("lbl_reset").setText(L(110675) + " " + std::to_string(allowed - BattlefieldData.hasResetTimes));
    }

    void drawBox() {
        Image& box = image("img_box");
        // The effect is added as a child of the picture, so the old one has to go first or effects
        // would pile up with each redraw.
        box.removeAllChildren();
        const Int left = BattlefieldData.boxLeftTimes;
        if (left > 0) {
            TaskCodeHelp::createPuEffect(box, "varnel_baoxiang", {.scale = boxEffectScale, .position = boxEffectPlace})
                .setLocalOrder(-1);
            box.setPicture(Asset::getBoxImg(boxPicture, "O"));
        } else {
            // Zero means that no opens are left, and a negative count takes a third picture;
            // BattlefieldBox tells the same cases apart, with -1 for a box not yet earned.
            box.setPicture(Asset::getBoxImg(boxPicture, left == 0 ? "S" : "N"));
        }
    }

    Widget& cellOf(Int point) {
        Widget& holder = widget(pointName(point));
        // The cell is made from the layout's template on the first draw and reused afterwards. The
        // holder must have no other child widget, as the first one found is taken for the cell.
        if (holder.childWidgets().empty()) holder.addChild(layout().instantiate("pnl_cell"));
        return *holder.childWidgets().front();
    }

    void drawPoint(Int point) {
        Widget& cell = cellOf(point);
        const auto found = BattlefieldData.enemies.find(point);
        // A point without an enemy is hidden and left at once, so nothing below may be relied on
        // for it. The comma with void() lets a void function return after the call.
        if (found == BattlefieldData.enemies.end()) return cell.setVisible(false), void();
        cell.setVisible(true);
        const BattlefieldEnemy& enemy = found->second;
        const bool isLocked = enemy.state == BattlefieldEnemy::LOCKED;
        const bool isBeaten = enemy.state == BattlefieldEnemy::BEATEN;
        cell.widget("img_lock").setVisible(isLocked);
        // One locked end is enough to hide a link, even when the neighbour is open.
        if (isLocked)
            for (const Int neighbour : getAdjoin(point)) widget(linkName(point, neighbour)).setVisible(false);
        cell.widget("pnl_unlock").setVisible(!isLocked && !isBeaten);
        cell.widget("pnl_head").setVisible(!isLocked && !isBeaten);
        cell.widget("pnl_win").setVisible(isBeaten);
        cell.label("lbl_force").setText(L(6004) + std::to_string(enemy.force));
        cell.label("lbl_name").setText(PlayerText::name(enemy.name));
        cell.image("img_head").setPicture(Asset::getRoleHead(enemy.image));
        cell.label("lbl_lv").setText(enemy.lv);

        const Health health = getFighterlHp(point);
        // Hurt means partly worn down: neither untouched, nor at zero, nor beaten. With 300 left
        // of 1200 the bar stands at 25 percent.
        const bool isHurt = health.left != health.full && health.left != 0 && !isBeaten;
        cell.widget("img_barbg").setVisible(isHurt);
        if (isHurt) cell.bar("bar_blood").setPercent(100. * health.left / health.full);
        // A chosen point takes the mark for itself; with none chosen it falls to a hurt enemy, the
        // one whose fight has been begun.
        cell.widget("img_choose").setVisible(_curSelectPoint != 0 ? _curSelectPoint == point : isHurt);
        onTap(cell.button("btn_point"), Sound::none, [this, point] { choosePoint(point); });
    }

    void choosePoint(Int point) {
        // A missing or locked enemy gets a message. A beaten one passes, so its card can still be
        // opened.
        const auto found = BattlefieldData.enemies.find(point);
        if (found == BattlefieldData.enemies.end() || found->second.state == BattlefieldEnemy::LOCKED)
            return void(Message::show(L(111247)));
        _curSelectPoint = point;
        refreshUI();
        // The number travels as text; the card turns it back into a number on entering.
        open("BattlefieldFighter", {.param = std::to_string(point)});
    }

    void btnNext() {
        const auto goOn = [this] {
            send(
                "Battlefield_NextChapter", Value::map(), [this] { redrawUnselected(); }, readAgainIfLost());
        };
        // With all five opens left the confirmation leads to the box, and the chapter stays as it
        // is. Once one has been used, so from 4 down, the command is sent without asking.
        if (BattlefieldData.boxLeftTimes == boxFull)
            return void(confirm(L(29032), L(111248), [this] { open("BattlefieldBox"); }));
        goOn();
    }

    void btnReset() {
        if (BattlefieldData.fightTimes >= BattlefieldState::FIGHT_TIMES) return void(Message::show(L(111249)));
        confirm(L(29032), L(111250), [this] {
            send(
                "Battlefield_Reset", Value::map(), [this] { redrawUnselected(); }, readAgainIfLost());
        });
    }

    /// A command whose reply is lost may have gone through: the map is read anew, as the server now holds it.
    Callback readAgainIfLost() {
        return [this](const Value& refusal) {
            // A refusal that is present is an answer from the server and leaves the map alone; an
            // absent one means that no reply came, which calls for the fetch.
            if (!refusal.isPresent()) send("Battlefield_GetInfo", Value::map(), [this] { redrawUnselected(); });
        };
    }

    // The number of the chosen point, or 0 for none.
    Int _curSelectPoint = 0;
};

const ScreenEntry<Battlefield> entry{
    "Battlefield", {.layout = "Battlefield", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
