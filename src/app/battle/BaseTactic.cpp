/*
 * Runs the button of one player-skill slot during a battle. Each state given to `updateInfo`
 * refreshes the uses, the cooldown and the enabled flag, and a tap then goes through `btnSkill`,
 * which casts while uses are left or else tries to buy one. The slots meet in the battle context:
 * `selectedSlot` names the one whose target choice is open, and `listTactic` lets a tapped slot
 * clear the highlight of the others. Casts and purchases leave as dispatcher messages; a cast
 * doesn't lower `_limit` here, as the count comes with the next state.
 */
#include "app/battle/BaseTactic.h"

#include "app/battle/BattleManager.h"
#include "app/battle/BattleUI.h"
#include "app/battle/Engine.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {
namespace {

using namespace Battle;

constexpr int selectionTag = 123;

void closeTargetChoice() {
    MsgDispatcher::dispatch(BattleMessage::openPlayerSkill, {{"visible", false}});
}

} // namespace

TacticInfo TacticInfo::of(Row skill, Int level) {
    if (!skill) return {};
    // A non-zero `midEffect` wins; `bacEffect` is read only when that is zero.
    const Row effect = SQL::getEffect(skill["midEffect"].toInt() != 0 ? skill["midEffect"] : skill["bacEffect"]);
    const double rate = effect["valueRe"].toDouble(), fixed = effect["valueFix"].toDouble();
    // Level 1 adds nothing: with `valueFix` 100 and `lvUp` 20, level 3 gives 100 + 20 * 2 = 140.
    const double grown = fixed + effect["lvUp"].toDouble() * (level - 1.0);
    return {.name = skill["name"].toText(),
            .des = fillPlaceholders(skill["effectDes"].toText(), {rate != 0 ? rate : fixed, grown}),
            .cd = skill["atkDelay"].toDouble() * INTERVAL,
            .times = skill["limit"].toInt(),
            .grade = skill["grade"].toInt(),
            .imgCircle = Asset::getAbilityRoundIcon(skill["picture"]),
            .imgSquart = Asset::getAbilityIcon(skill["picture"]),
            .cost = skill["cost"].toInt()};
}

// `_info` is built from `_skill`, so `_skill` must stay declared before it in the class: members
// are initialized in the order of their declaration.
BaseTactic::BaseTactic(Engine& engine, Widget& button, const battle::ReportTactic& record)
    : _engine(engine), _button(button), _place(record.place), _skill(SQL::getPlayerSkill(record.id)),
      _info(TacticInfo::of(_skill, record.lv)) {
    // Binding comes first because it shows the cooldown parts of any slot with a skill;
    // `updateInfo` then hides those that the lock or the cooldown rules out.
    bindingButton();
    updateInfo({.idx = _place, .round = record.delay, .percent = 0, .times = record.limit});
}

void BaseTactic::bindingButton() {
    BattleUI& scene = *_engine.getContext().scene;
    // An empty slot gets the tap handler too, but its `_skillEnabled` stays false, since
    // `updateInfo` returns early, and `btnSkill` stops there.
    Global::HoldHandlers handlers{
        .onTap = [this] { btnSkill(); }, .sound = std::string(Sound::baseButton), .holdTenths = 5};
    if (_skill) {
        handlers.onHold = [this, &scene] { scene.showTacticInfo(_button, _info); };
        handlers.onHoldEnd = [&scene] { scene.hideTacticInfo(); };
        // Starts dim to match `_skillEnabled`, which is false at first: outside the tutorial
        // `setSkillEnabled` redraws only on a change.
        _button.image("img_skill").setPicture(_info.imgCircle).setBright(false);
    }
    Global::addHoldAndClick(_button, std::move(handlers));
    _button.widget("img_lock").setVisible(!Unlock::isTacticOpen(_place));
    for (const char* part : {"img_skill", "bar_cd", "lbl_cd", "lbl_time"})
        _button.widget(part).setVisible(bool(_skill));
}

void BaseTactic::updateInfo(const battle::ReportCast& state) {
    if (!_skill) return;
    // Goes first because it may pause the battle, and `setSkillEnabled` below asks whether the
    // engine is paused before it adds the weak guide.
    followTutorial(state);
    _limit = state.times;
    showCooldown(state);
    showUses();

    const bool isOpen = Unlock::isTacticOpen(_place), isReady = state.round <= 0;
    // At zero uses a slot is spent only if no use can be bought. Otherwise it stays enabled, so
    // that a tap can reach `buyUse`.
    const bool isSpent = _limit == 0 && !Unlock::isTacticCost();
    _button.widget("lbl_cd").setVisible(isOpen && !isSpent && !isReady);
    _button.widget("bar_cd").setVisible(isOpen && !isSpent);
    _button.widget("bar_bg").setVisible(state.percent != 0 || (isOpen && isSpent));
    if (!isOpen) return;
    setSkillEnabled(isReady && !isSpent);
    if (isReady) return;
    setSelectionShown(false);
    // Clears the shared selection only if it is this slot's, so that one slot's cooldown doesn't
    // cancel the choice open for another.
    if (Int& selected = _engine.getContext().selectedSlot; selected == _place) selected = 0;
}

// The tutorial introduces slot 1 in the first stage and slot 2 in the fifth, and waits there for the first cast.
void BaseTactic::followTutorial(const battle::ReportCast& state) {
    constexpr Int firstSlotStage = 100001, secondSlotStage = 100005, roundsOfNotice = 2;
    const BattleContext& context = _engine.getContext();
    const Int stage = context.report->mapCode;
    if (context.scene->isGuide || !GuideManager::isGuideStart() || BattleManager.mode != consts::BATTLE_TYPE::INSTANCE)
        return;
    // Stage 100001 and 100005 pass, while 100003 returns here, as does any slot above 2.
    if (_place > 2 || (stage > firstSlotStage && stage != secondSlotStage)) return;

    if (state.round == 0 && _place == (stage == secondSlotStage ? 2 : 1)) {
        // While this flag is set, the check above returns at once, so later states don't pause
        // again. `handleClickSkill` resumes the battle.
        context.scene->isGuide = true;
        _engine.pauseBattle();
    } else if (state.round == roundsOfNotice) {
        GuideManager::count();
        GuideManager::checkShow(BattleUI::screenName);
    }
}

void BaseTactic::showCooldown(const battle::ReportCast& state) {
    // Rounds up, so that a started second still counts and the label reaches 0s only when no
    // rounds are left.
    _button.label("lbl_cd").setText(Strings::number(std::ceil(double(state.round) / ROUNDS_PER_SECOND)) + "s");
    _button.bar("bar_cd").setPercent(static_cast<double>(state.percent));
}

void BaseTactic::showUses() {
    const bool isEmpty = _limit == 0 && Unlock::isTacticOpen(_place);
    _button.label("lbl_time").setText(_limit).setTextColor(isEmpty ? Colors::c_red : Colors::c_white);
    _button.label("lbl_expenditure").setText(fmt::format("×{}", _info.cost));
    _button.widget("img_expenditure").setVisible(isEmpty && Unlock::isTacticCost());
}

void BaseTactic::setSkillEnabled(bool isEnabled) {
    constexpr double demoTapSeconds = 1;
    const bool changes = std::exchange(_skillEnabled, isEnabled) != isEnabled;
    // In the tutorial it goes on even without a change, because the battle may have been paused or
    // resumed since and the weak guide depends on that.
    if (!changes && !GuideManager::isGuideStart()) return;
    _button.widget("img_skill").setBright(isEnabled);
    if (isEnabled && !_engine.isPaused())
        GuideManager::addWeakGuide(_button).setGlobalOrder(GZ_PLAYER + 0.9f);
    else
        GuideManager::removeWeakGuide(_button);
    if (isEnabled && changes && BattleManager.mode == consts::BATTLE_TYPE::TACTICSHOW)
        BattleUI::demonstrateTap(_button, demoTapSeconds, [this] {
            // A demonstration never spends the player's diamonds.
            if (_limit > 0) btnSkill();
        });
}

void BaseTactic::setSelectionShown(bool isShown) {
    // Stops the running loop before another may start, so that two calls in a row don't stack
    // animations under one tag.
    _button.stopAction(selectionTag);
    _button.widget("img_touch").setVisible(isShown);
    if (isShown) TaskCodeHelp::playLayoutAni(_button, BattleUI::layoutName, {.to = 65, .loop = true}, selectionTag);
}

void BaseTactic::btnSkill() {
    if (!Unlock::isTacticOpen(_place, true) || !_skillEnabled || !_engine.isRunning()) return;
    if (_limit > 0)
        handleClickSkill();
    else if (Unlock::isTacticCost())
        buyUse();
}

void BaseTactic::buyUse() {
    // One purchase at a time: the flag blocks further taps until either callback of the request
    // clears it.
    if (_isBuying) return;
    if (_info.cost > PlayerData.diamond) return void(Message::show(L(10016)));
    _isBuying = true;
    const auto onBought = [this] {
        _isBuying = false;
        // The battle may pause for a target before its next round counts the use.
        _limit = 1;
        showUses();
        // Announced before the cast below, so that listeners hear of the added use before it is
        // spent.
        MsgDispatcher::dispatch(BattleMessage::playerBuyTactic, {}, _place);
        handleClickSkill();
        flyWord();
    };
    Requests::send("War_BuyTacticTimes", {{"index", _place}}, *this, onBought, [this] { _isBuying = false; });
}

void BaseTactic::handleClickSkill() {
    BattleContext& context = _engine.getContext();
    for (const auto& [slot, tactic] : context.listTactic) tactic->setSelectionShown(false);
    if (GuideManager::getUIName() == "Btn_skill1")
        GuideManager::hide();
    else if (GuideManager::getUIName() == "Btn_skill2")
        GuideManager::count(true);
    // An open target choice has paused the battle. Resuming here covers the cancel and the direct
    // cast; a new choice pauses again below.
    _engine.resumeBattle();

    // The exchange closes whatever choice was open. With slot 2 open, a tap on slot 1 yields 2 and
    // goes on to slot 1; a second tap on slot 1 yields 1 and just cancels.
    if (std::exchange(context.selectedSlot, 0) == _place) return closeTargetChoice();
    switch (const Int choice = _skill["choiceType"].toInt()) {
    case TARGET_CHOICE_81:
        context.selectedSlot = _place;
        _engine.pauseBattle();
        setSelectionShown(true);
        MsgDispatcher::dispatch(BattleMessage::openPlayerSkill,
                                {{"visible", true}, {"idx", _place}, {"camp", _skill["targetCamp"]}});
        break;
    case TARGET_CHOICE_80:
    case TARGET_CHOICE_82:
        // Disabled at once, so that another tap before the next state can't cast again.
        setSkillEnabled(false);
        closeTargetChoice();
        MsgDispatcher::dispatch(BattleMessage::playerSkillCast, {{"idx", _place}});
        break;
    default: Log::debug("battle: a player skill can't choose its targets by {}", choice);
    }
}

void BaseTactic::flyWord() {
    constexpr Int diamonds = 1;
    Widget& price = _button.addChild(_engine.getContext().scene->instantiate("pnl_price"));
    price.image("img_price").setPicture(Asset::getMoneyIconByType(diamonds));
    price.label("lbl_price").setText(-_info.cost);
    // Sits centred on the button's top edge, rises by 20 in half a second and removes itself after
    // 0.2 more.
    price.setAnchor({0.5, 0}).setPosition(_button.width() / 2, _button.height()).setGlobalOrder(ZOrder::globalTop);
    price.run(sequence(moveBy(0.5, {0, 20}), delay(0.2), removeSelf()));
}

} // namespace sortie
