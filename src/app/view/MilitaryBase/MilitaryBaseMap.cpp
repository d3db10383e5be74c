#include "app/view/MilitaryBase/MilitaryBaseMap.h"

#include "app/battle/BattleManager.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/WinController.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>

#include <fmt/core.h>

namespace sortie {
namespace {

constexpr std::string_view timerKey = "MilitaryBaseMap";
constexpr int cellTag = 1000, ringTag = 123;
/// Tenths of a second that make a press a long one.
constexpr int holdTicks = 3;
constexpr double flySeconds = .2, settleSeconds = .5;
/// A patrol's ring runs from this share of the circle to its mirror.
constexpr double ringStart = 12.5, ringSweep = 75;
/// Room kept between the map's top edge and a base's name.
constexpr float nameRoom = 8;

bool isPatrolling(const BaseEntry& base) {
    return base.isCruising && base.cruiseEndTime > PlayerData.KAV_SERVER_TIME;
}

double secondsLeft(const BaseEntry& base) {
    return (static_cast<double>(base.cruiseEndTime) - static_cast<double>(PlayerData.KAV_SERVER_TIME)) / 1000;
}

} // namespace

MilitaryBaseMap::MilitaryBaseMap(Component& hub) : _hub(hub) {}

Widget& MilitaryBaseMap::cellOf(Int code) {
    Widget& panel = _hub.widget(fmt::format("pnlBase{}", code));
    if (Node* cell = panel.childByTag(cellTag)) return static_cast<Widget&>(*cell);
    Widget& cell = panel.addChild(Global::createLayout("MilitaryCell"));
    cell.setTag(cellTag);
    for (const auto& [name, text] : {std::pair{"Text_2", 110641},
                                     {"lbl_ISShow", 110642},
                                     {"lbl_reward", 110643},
                                     {"lbl_boss", 110644},
                                     {"lbl_over", 60023}})
        cell.label(name).setText(L(text));
    cell.setAnchor({0.5f, 0.5f}).setPosition(panel.size().center());
    return cell;
}

void MilitaryBaseMap::refreshUI(BaseMapData data) {
    _data = std::move(data);
    _count = 0;
    const auto drawCells = [this] {
        for (const BaseEntry& base : _data.bases) drawCell(base);
        if (_data.callbackWhenChanging) _data.callbackWhenChanging();
        _hub.get<ScrollView>("lsv_military").scrollToStart();
    };
    if (_data.playAni) {
        flyOver(drawCells, [this] { scrollToFoot(settleSeconds); });
    } else {
        drawCells();
        scrollToFoot();
    }
    if (_data.isSelf) {
        _hub.everySecond(timerKey, [this] { tick(); });
        tick();
    } else {
        _counting.clear();
    }
    _hub.addStepUI("Btn_aim", cellOf(1));
    GuideManager::checkShowWithDelay(_hub, .1);
}

void MilitaryBaseMap::scrollToFoot(double seconds) {
    ScrollView& map = _hub.get<ScrollView>("lsv_military");
    const Widget& content = map.content();
    const auto boxOf = [&content](const Node& node) {
        const Rect corner(content.toLocal(node.toWorld({0, 0})), {});
        return corner.including(content.toLocal(node.toWorld({node.width(), node.height()})));
    };
    // The bases are taller than the steps between them, so some base always meets the top edge; it should show its
    // name and state there rather than cut through them, as long as the first base stays whole.
    float raise = 0;
    for (Int code = 1; code <= MilitaryBaseState::MAX_BASE; ++code) {
        Widget& cell = cellOf(code);
        const float foot = boxOf(cell).y;
        const float namesTop = boxOf(*cell.label("lbl_baseName").parent()).top() + nameRoom;
        if (foot < map.height() && map.height() < namesTop) raise = namesTop - map.height();
    }
    raise = std::min(raise, boxOf(cellOf(1)).y);
    map.scrollTo({0, map.scrollRange().y - raise}, seconds);
}

void MilitaryBaseMap::drawCell(const BaseEntry& base) {
    Widget& cell = cellOf(base.id);
    bindTouch(base);
    cell.stopAllActions();
    if (base.isOpen) TaskCodeHelp::playLayoutAni(cell, "MilitaryCell", {.loop = true});
    Image& picture = cell.image("img_bg");
    picture.setPicture(MilitaryBaseController::getBaseMap(base.id));
    SpecialEffects::setImageLight(picture);
    cell.label("lbl_baseName").setText(base.name);
    cell.get<BitmapLabel>("fnt_basenumber").setText(std::to_string(base.id));
    for (const auto* state : {"pnl_assist", "pnl_boss", "pnl_is", "pnl_xuncha", "pnl_friendclear", "pnl_box",
                              "pnl_xunchazhong", "pnl_notOpen", "pnl_selfclear"})
        cell.widget(state).setVisible(false);
    cell.widget("pnl_isAni").stopAllActions();
    cell.widget("pnl_isAni").removeAllChildren();
    drawRescue(cell, base);
    drawState(cell, base);
}

void MilitaryBaseMap::drawRescue(Widget& cell, const BaseEntry& base) {
    if (!base.helperInfo) return;
    const BaseHelper& helper = *base.helperInfo;
    const bool bySelf = helper.uid == _data.uid;
    Widget& mark = cell.widget(bySelf ? "pnl_selfclear" : "pnl_friendclear");
    mark.setVisible(true);
    if (!bySelf) cell.label("lbl_friendclear").setText(L(111070, {PlayerText::name(helper.name), helper.diamond}));
    _hub.onTap(mark, Sound::baseButton, [report = helper.process] {
        Battle::IS_PLAY_BATTLE_BACK = true;
        BattleManager.enterMilitaryBaseIS({}, report);
    });
}

void MilitaryBaseMap::drawState(Widget& cell, const BaseEntry& base) {
    const bool isSelf = _data.isSelf;
    if (!base.isOpen) {
        if (!MilitaryBaseController::isBaseReached(base.id, MilitaryBaseData.highestInstanceCode)) {
            cell.widget("pnl_notOpen").setVisible(true);
            cell.label("lbl_waveCondition")
                .setText(L(60006, {F(SQL::getInstanceWave(base.instanceWaveCode)["waveName"])}));
            SpecialEffects::setImageGrey(cell.image("img_bg"));
        } else {
            cell.widget("pnl_boss").setVisible(true);
            cell.label("lbl_boss").setVisible(isSelf);
        }
    } else if (base.isAttacked) {
        cell.label("Text_2").setVisible(isSelf);
        Widget& holder = cell.widget("pnl_isAni");
        TaskCodeHelp::runPlistAni(holder, "hongzha_zha", 16, 8, {.loops = 1});
        holder.run(sequence(delay(1.5), call([&holder] { TaskCodeHelp::runPlistAni(holder, "hongzha_fire", 8, 12); }),
                            delay(.5), call([&cell] { cell.widget("pnl_is").setVisible(true); })));
    } else if (isPatrolling(base)) {
        cell.widget("pnl_xunchazhong").setVisible(isSelf);
        const Int assisted = MilitaryBaseData.militaryBaseAssistTimes[_data.uid];
        if (!isSelf && base.assistTime < base.termsOf(base.cruiseType).maxAssistTime &&
            assisted < MilitaryBaseState::MAX_ASSIST_TIMES) {
            cell.widget("pnl_assist").setVisible(true);
            // For the friend whose base it is, though the map may be flying over to another's by then.
            _hub.onTap(cell.widget("pnl_assist"), Sound::baseButton, [this, code = base.id, owner = _data.uid] {
                _hub.alert({.alertType = AlertType::TWO,
                            .alertTitle = L(111086),
                            .alertContent = L(111087),
                            .yesCallback = [this, code, owner] {
                                _hub.send("MilitaryBase_Assist", {{"fid", owner}, {"baseCode", code}},
                                          [] { Message::show(L(111160)); });
                            }});
            });
        }
    } else if (base.rewards) {
        cell.widget("pnl_box").setVisible(isSelf);
    } else {
        cell.widget("pnl_xuncha").setVisible(isSelf);
    }
}

void MilitaryBaseMap::bindTouch(const BaseEntry& base) {
    Widget& panel = _hub.widget(fmt::format("pnlBase{}", base.id));
    // A touch belongs to the owner whose bases were drawn, not to the one that a fly-over under way is bringing in.
    const auto touched = [this, base, isSelf = _data.isSelf, owner = _data.uid](Global::PressEvent phase) {
        Image& picture = cellOf(base.id).image("img_bg");
        Widget& tips = _hub.widget("pnl_tips");
        if (phase == Global::PressEvent::began) {
            SpecialEffects::setImageHighlight(picture);
            if (!isSelf) return;
            _count = 0;
            tips.stopAllActions();
            tips.run(forever(sequence(delay(.1), call([this, base, &tips] {
                                          if (++_count < holdTicks) return;
                                          Widget& tip = tips.widget("BaseTips");
                                          tip.label("bfl_base_sign").setText(base.name);
                                          tip.label("Text_28").setText(base.describe);
                                          tips.setVisible(true);
                                          tips.stopAllActions();
                                      }))));
            return;
        }
        if (base.isOpen)
            SpecialEffects::setImageLight(picture);
        else
            SpecialEffects::setImageGrey(picture);
        // A touch that the map took over for scrolling opens nothing.
        touchEnded(base, isSelf, owner, phase == Global::PressEvent::began_end);
    };
    Global::UIEventRegisterSpecial(Global::PressEvent::began, panel, touched);
}

void MilitaryBaseMap::touchEnded(const BaseEntry& base, bool isSelf, const std::string& owner, bool isTap) {
    if (!isSelf) {
        if (isTap && base.isAttacked) _hub.open("MilitaryBaseIS", {.param = {{"baseCode", base.id}, {"fid", owner}}});
        return;
    }
    Widget& tips = _hub.widget("pnl_tips");
    tips.setVisible(false);
    tips.stopAllActions();
    if (isTap && _count < holdTicks) openOwnBase(base);
}

void MilitaryBaseMap::openOwnBase(const BaseEntry& base) {
    if (!MilitaryBaseController::isBaseReached(base.id, WarData.highestInstanceCode)) {
        Music::playEffect("screenTip");
        return void(Message::show(L(60008)));
    }
    Music::playEffect(Sound::baseButton);
    if (base.isAttacked) {
        _hub.open("MilitaryBaseIS", {.param = {{"actor", 1}, {"baseCode", base.id}, {"fid", PlayerData.uid}}});
    } else if (base.rewards) {
        const Value entry = Value{{"id", base.id}};
        _hub.open("MilitaryBaseAward", {.param = {{"status", entry}}, .extparam = entry});
    } else {
        GuideManager::count();
        _hub.open("MilitaryBase", {.param = base.id});
    }
}

void MilitaryBaseMap::tick() {
    // A friend's patrols are theirs to settle: the map only counts them down on its own bases.
    if (!_data.isSelf) return;
    for (const BaseEntry& base : _data.bases) {
        if (!base.isCruising || base.cruiseEndTime == 0) {
            _counting.erase(base.id);
            continue;
        }
        const double left = secondsLeft(base);
        const double length = static_cast<double>(base.termsOf(base.cruiseType).lastTime);
        Widget& cell = cellOf(base.id);
        Widget& holder = cell.widget("pnl_bar");
        if (left > 0) {
            cell.label("lbl_time").setText(ExWord::timeConvert2(left));
            auto* ring = static_cast<RadialBar*>(holder.childByTag(ringTag));
            if (!ring) {
                Widget& marker = cell.widget("img_bar");
                ring = &holder.addChild(makeNode<RadialBar>("ui/Common/bar_militarybg.png"));
                ring->setTag(ringTag);
                ring->setSize(marker.size());
                ring->setAnchor({.5f, .5f}).setPosition(marker.position());
            }
            ring->setPercent(length > 0 ? ringStart + ringSweep - left / length * ringSweep : ringStart);
        }
        if (left >= 1) {
            _counting.insert(base.id);
            continue;
        }
        // Under a second left: the clock reads nought, even after a break that jumped past the end, and the ring goes.
        cell.label("lbl_time").setText(ExWord::timeConvert2(0));
        if (Node* ring = holder.childByTag(ringTag)) ring->removeFromParent();
        // The clock here can run up to a second ahead of the server's (a reply sets it between two ticks), so the
        // server is asked how the patrol ended a second after the end, once, when it has surely ended there too. Its
        // answer only refreshes the state, so a server that settles a moment late is not asked again; a base that was
        // already past its end when drawn is not asked about at all.
        if (left > -1) continue;
        if (_counting.erase(base.id) != 0) _hub.send("MilitaryBase_Welcome", Value::map());
    }
}

void MilitaryBaseMap::flyOver(std::function<void()> middle, std::function<void()> end) {
    Widget& panel = _hub.widget("pnl_military");
    Node* mask = panel.child("mask");
    if (!mask) {
        mask = &panel.addChild(makeNode<Image>("ui/BGback/bgMap11.png"));
        mask->setName("mask");
        static_cast<Image*>(mask)->setSize(panel.size());
        mask->setAnchor({0, 0}).setPosition({0, 0});
        mask->setOpacity(0);
    }
    mask->stopAllActions();
    mask->run(sequence(fadeIn(flySeconds), call(std::move(middle)), fadeOut(flySeconds), call(std::move(end))));
}

void MilitaryBaseMap::checkUIHint() {
    for (Int code = 1; code <= MilitaryBaseState::MAX_BASE; ++code)
        // On the base's picture rather than the wider cell, so that the dot sits on the base's corner.
        RedPoint::hint(cellOf(code).widget("pnl_bg"),
                       _data.isSelf && MilitaryBaseController::checkMilitaryBaseMainHint(code), {.dx = -20, .dy = -12});
}

void showBasePlane(Widget& middle, Int planeCode) {
    const Int puppet = planeCode == 0 ? 0 : SQL::getPuppet(SQL::getPlane(planeCode)["puppet"]).id();
    WinController::addPlaneModelToPanel(middle, puppet, {.owner = "MilitaryBase", .overInterface = true});
    // The aircraft flies over the window; the lens keeps it on the panel, wherever the flight takes it on the screen.
    auto* camera = dynamic_cast<Camera*>(middle.child("_camera"));
    if (!camera) return;
    camera->setLensShift({});
    camera->run(forever(call([&middle, camera] {
        const Node* plane = middle.child("_unitcore");
        if (!plane) return;
        camera->setLensShift({});
        const Vec2 seen = camera->project(plane->toWorld3D({}));
        const Vec2 centre = middle.toWorld(middle.size().center());
        const Size screen = stage().visibleSize();
        camera->setLensShift({2 * (centre.x - seen.x) / screen.width, 2 * (centre.y - seen.y) / screen.height});
    })));
}

} // namespace sortie
