// What is drawn on an actor: its buffs, the lock-on mark, and the button that makes it a player skill's target.
#include "app/battle/ActorBoard.h"
#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BattleManager.h"
#include "app/battle/BattleUI.h"
#include "app/battle/Engine.h"
#include "app/battle/SkillVisuals.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/manager/core/GuideManager.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace Battle;

// addBuff clamps to this range and removeBuffByCode tries each grade in it, so the two must agree
// for an animation to be found again by its name.
constexpr Int lowestBuffGrade = 3, highestBuffGrade = 5;

/// The endless animation of a kind of buff.
struct BuffLook {
    Int type;
    std::string (*nameOfGrade)(Int);
    int frames;
    double framesPerSecond;
    // Added to GZ_BUFF. Each kind has its own, so overlapping buffs stack the same way whichever
    // came first; the lock-on mark lies above them at 0.7.
    float order;
    float scale = 1, yOffset = 0;
};

constexpr BuffLook buffLooks[] = {
    {SKILL_BUFF_KUANGBAO, [](Int) { return std::string("kuangbao"); }, 25, 24, 0.1f, 0.8f},
    {SKILL_BUFF_FENSHANG, Asset::getFenShangImg, 10, 24, 0.2f},
    {SKILL_BUFF_MIANSI, Asset::getMianSiImg, 9, 12, 0.3f},
    {SKILL_BUFF_FANSHANG, Asset::getFanShangImg, 10, 12, 0.4f, 1, 30},
    {SKILL_BUFF_HUDUN1, Asset::getHuDun1Img, 8, 12, 0.5f},
    {SKILL_BUFF_HUDUN2, Asset::getHuDun2Img, 9, 12, 0.6f},
};

const BuffLook* lookOf(Int type) {
    const auto found = std::ranges::find(buffLooks, type, &BuffLook::type);
    return found == std::end(buffLooks) ? nullptr : found;
}

float turnOf(Int camp) {
    return camp == CAMP_PLAYER ? 0 : 180;
}

} // namespace

// ---- Buffs

void BaseActor::addBuff(const battle::ReportBuff& buff) {
    // At most one buff of a type is listed: a new one replaces the old even if their codes differ.
    std::erase_if(_buffList, [&](const battle::ReportBuff& listed) { return listed.type == buff.type; });
    _buffList.push_back(buff);
    const BuffLook* look = lookOf(buff.type);
    if (!look) return;

    // A grade of 1 is drawn as 3, one of 7 as 5; the list keeps the report's grade.
    const Int grade = std::clamp(buff.grade, lowestBuffGrade, highestBuffGrade);
    // This kind is not turned for the enemy, because its links lie below it in the tree and would
    // be turned along, away from the allies that their headings point to.
    const bool isShare = buff.type == SKILL_BUFF_FENSHANG;
    Sprite& animation = playSkillFrames(
        *_marks, look->nameOfGrade(grade), look->frames, look->framesPerSecond,
        {.yOffset = look->yOffset, .scale = {look->scale, look->scale}, .rotation = isShare ? 0 : turnOf(camp())});
    animation.setGlobalOrder(GZ_BUFF + look->order);
    if (isShare && animation.childCount() == 0) addLightningLinks(animation, grade);
}

void BaseActor::addLightningLinks(Sprite& animation, Int grade) {
    constexpr double halfCycle = 0.5;
    constexpr float overreach = 1.2f;
    Node& links = animation.add().setPosition(animation.size().center());
    // It runs anew each second, with the links shown for one half and gone for the other, so they
    // follow allies that have moved and leave out fallen ones.
    const auto linkAllies = [this, &links, grade] {
        for (const auto& [unicode, ally] : _engine.getContext().listUnit[camp()]) {
            if (ally == this || !ally->isAlive()) continue;
            Sprite& link = playSkillFrames(links.add(), Asset::getFenShangShanDianImg(grade), 8, 12);
            // The anchor at its left end makes the link start and turn at this actor. At a
            // distance of 300 a picture 100 wide is then stretched 300 / 100 * 1.2 = 3.6 times.
            link.setAnchor({0, 0.5}).setRotation(Algorithm::headingOf(_pos, ally->pos()));
            link.setScaleX((ally->pos() - _pos).length() / link.width() * overreach);
        }
    };
    const auto unlink = [&links] { links.removeAllChildren(); };
    links.run(forever(sequence(call(linkAllies), delay(halfCycle), call(unlink), delay(halfCycle))));
}

void BaseActor::removeBuffByCode(Int code) {
    const auto listed = std::ranges::find(_buffList, code, &battle::ReportBuff::code);
    if (listed != _buffList.end()) _buffList.erase(listed);
    // The code doesn't tell which grade was drawn, so the name of each grade is removed.
    if (const BuffLook* look = lookOf(SQL::getEffect(code)["valueType"].toInt()))
        for (Int grade = lowestBuffGrade; grade <= highestBuffGrade; ++grade)
            _marks->removeChild(look->nameOfGrade(grade));
}

// addBuff and removeBuffByCode change only the list and the animations, so the board shows the
// change after this call.
void BaseActor::refreshBuffShow() {
    if (_isAlive) _board->showBuffs(_buffList);
}

void BaseActor::lockOn(double seconds) {
    Sprite& mark = playSkillFrames(*_marks, "suoding", 8, 12, {.rotation = turnOf(camp())});
    mark.stopAllActions();
    mark.setGlobalOrder(GZ_BUFF + 0.7f).run(sequence(delay(seconds), removeSelf()));
}

void BaseActor::hideTauntMark() {
    if (Node* mark = child("chaofeng")) mark->setVisible(false);
}

// ---- The target button

void BaseActor::initTargetButton(Widget& button) {
    _targetButton = &button;
    button.reparent(*this);
    button.setPosition3D({3, 10, 10}).setVisible(false).setGlobalOrder(GZ_BLOOD + 0.7f);
    _reticle = &TaskCodeHelp::runPlistAni(button, "SkillReadyB", 9, 12, {.yOffset = -10});
    _reticle->setColor(Colors::c_red);
    Global::addClick(
        button, [this] { chooseAsTarget(); }, Sound::baseButton);
    if (camp() == CAMP_PLAYER && isMainPlane()) _engine.getContext().scene->addStepUI("Btn_mainPlane", button);
}

void BaseActor::offerAsTarget(const Value& offer) {
    constexpr double demoTapSeconds = 0.5;
    // An offer that names no camp holds for either one; one that isn't visible withdraws the
    // button whatever the camp.
    const bool isOffered = offer["visible"].toBool() && offer["camp"].toInt(camp()) == camp();
    _aimingSlot = isOffered ? offer["idx"].toInt() : 0;
    _targetButton->setVisible(isOffered);
    if (_aimingSlot == 1) _reticle->setColor(Colors::c_red);
    if (_aimingSlot == 2) _reticle->setColor(Colors::dodge_blue);

    if (!isOffered || BattleManager.mode != consts::BATTLE_TYPE::TACTICSHOW) return;
    // Each listening actor gets the offer, and this picks who taps: a main plane, or an enemy for
    // which checkMinHp holds.
    if (isMainPlane() || (camp() == CAMP_ENEMY && _engine.getContext().checkMinHp(camp(), unicode())))
        BattleUI::demonstrateTap(*_targetButton, demoTapSeconds, [this] { chooseAsTarget(); });
}

void BaseActor::chooseAsTarget() {
    // Copied first, because the closing message below comes back to offerAsTarget, which sets
    // _aimingSlot to 0. The same reset makes a demonstration tap that comes late on another actor
    // end at the check.
    const Int slot = _aimingSlot;
    if (slot == 0) return;
    GuideManager::hide();
    _engine.resumeBattle();
    MsgDispatcher::dispatch(BattleMessage::openPlayerSkill, {{"visible", false}});
    const Value target{{"camp", camp()}, {"unicode", unicode()}};
    MsgDispatcher::dispatch(BattleMessage::playerSkillCast, {{"idx", slot}, {"target", target}}, slot);
}

} // namespace sortie
