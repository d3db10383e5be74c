/*
 * Runs the board of twenty slots: draws put runes on it, merging feeds runes to the best one, and
 * placing moves everything into the bag. A draw that finds no room sends placeBag with a type, and
 * onPlacedInBag takes up the waiting action again when the notice comes. Replies start chains of
 * timed actions, during which the mask or the disabled buttons keep the player from interfering.
 * currentBookDrawType is the tier that the screen works with, while the copy in PlayerData is what
 * onEnter reads back, so every draw has to end with both set.
 */
#include "app/view/Rune/RuneResearch.h"

#include "app/controller/RuneController.h"
#include "app/controller/SortController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/common/RuneCell.h"

namespace sortie {
namespace {

constexpr Int boardSlots = 20, tiers = 4, topTier = 4, bagLimit = 50000, topDrawPrice = 100;
constexpr Int iconNames = 1000;
// The tags name the running sequences of the reveal and of the merge.
constexpr int helpRow = 19, revealTag = 100000, mergeTag = 10000, researchTab = 1, overviewTab = 2;
constexpr double revealInterval = 0.2 - 0.012, pulseSeconds = 0.2, flightSeconds = 0.5;
constexpr double fadeDelay = 1, fadeSeconds = 2, topRevealDelay = 0.4;
constexpr float boardIconScale = 96.0f / 108.0f, pulseScale = 1.05f;
constexpr int glowFrames = 34, glowRate = 24, flowEnd = 48, flowLit = 24;
// The empty first name lets the tier serve as the index directly.
constexpr std::string_view glowNames[] = {"", "Greenball", "Blueball", "Purpleball", "Yellowball"};
/// The speed of each link of a rise, and so its wait: 0.4 s divided by it.
constexpr double linkSpeeds[] = {0.8, 1.2, 1.6};
// The three links thus wait 0.5, 0.33 and 0.25 seconds, so a rise from tier 1 to tier 4 takes a
// little over a second.
constexpr double linkWait = 0.4;

const std::string layoutName = "RuneResearch";
const std::string continueMulti = "10", continueTop = "topResearch", continueOverview = "btnRuneOverview";

// Slot 3 gives "1003". Icons are found and removed by this name alone.
std::string iconName(Int slot) {
    return std::to_string(iconNames + slot);
}

/// During a merge the old and the new icon of a slot stand there together.
void removeIcons(Widget& slot, Int number) {
    for (Node* icon : slot.children()) {
        if (icon->name() == iconName(number)) icon->removeFromParent();
    }
}

Int gold() {
    return PlayerData.gold;
}

} // namespace

// ---- The screen and its tabs

void RuneResearch::initWidget() {
    setMask(false);
}

void RuneResearch::initText() {
    const bool isGuide = GuideManager::isGuideStart();
    // In the lesson the draws are shown at a price of 0.
    for (Int tier = 1; tier <= tiers; ++tier)
        label(fmt::format("lbl_glod{}", tier)).setText(isGuide ? Int(0) : SQL::getBookDraw(tier)["cost"].toInt());
    label("Text_20").setText(topDrawPrice);
    // Every grade is listed at first, so no star is lit.
    for (const char* star : {"Button_A", "Button_B", "Button_C", "Button_D", "Button_E"}) button(star).setBright(false);
}

void RuneResearch::controlRegister() {
    // The draws play their own sounds: that of the reply, or that of a full board going into the bag first.
    onTap("btn_research", Sound::none, [this] { btnResearchType(); });
    onTap("btn_ten_research", Sound::none, [this] { btn10Research(); });
    onTap("btn_top_research", Sound::baseButton, [this] { btnTopResearch(); });
    onTap("btn_compose", Sound::baseButton, [this] { btnRuneCompose(); });
    // Here the player asks for the placing, so an empty board or a full bag is answered with a
    // message.
    onTap("btn_place_bag", Sound::baseButton, [this] { placeBag(true); });
    onTap("btn_toequip_0", Sound::baseButton, [this] { btnPlaneMain(); });
    onTap("Button_91", Sound::tabSwitch, [this] {
        // showOverview takes the icons off the board, so they have to be drawn again before this
        // tab is shown.
        refreshDrawRuneUI();
        changeRuneState(researchTab);
    });
    onTap("Button_92", Sound::tabSwitch, [this] { btnRuneOverview(); });
    const char* starButtons[] = {"Button_E", "Button_D", "Button_C", "Button_B", "Button_A"};
    for (Int grade = 1; grade <= 5; ++grade)
        onTap(starButtons[grade - 1], Sound::tabSwitch, [this, grade] { btnTypeSearch(grade); });
    bindHelp("btn_help", Sound::baseButton, L(101520), helpRow);
}

void RuneResearch::noticeRegister() {
    on(Notice::RUNE_PLACEBAG_SUCCESS, [this](const Value& payload) { onPlacedInBag(payload); });
    // Also gives back the buttons that a merge or a reveal would otherwise return at its end.
    on(Notice::RUNE_DRAW_FAILD, [this] { setMergeButtonsEnabled(true); });
}

// The stored tier is read first, as the links, the spheres and the glow are all drawn from it. The
// 0 given to moveGlow says that no glow is burning yet.
void RuneResearch::onEnter() {
    currentBookDrawType = storedTier();
    changeRuneState(researchTab);
    refreshDrawRuneUI();
    setRuneResearchUI(currentBookDrawType);
    moveGlow(0, currentBookDrawType);
    addGuide();
    GuideManager::checkShowWithDelay(*this, 0);
}

/// Whatever lies on the board goes into the bag, without a word.
void RuneResearch::onExit() {
    placeBag(false);
}

void RuneResearch::addGuide() {
    addStepUI("Btn_research", "btn_research");
    addStepUI("Btn_equip", "btn_toequip_0");
}

void RuneResearch::changeRuneState(int tab) {
    markTab({"Button_91", "Button_92"}, tab - 1);
    button("Button_91").setTextColor(tab == researchTab ? Colors::btn_highlight : Colors::btn_normal);
    button("Button_92").setTextColor(tab == overviewTab ? Colors::btn_highlight : Colors::btn_normal);
    widget("pnl_research").setVisible(tab == researchTab);
    widget("pnl_overview").setVisible(tab == overviewTab);
}

/// The overview lists the bag and the planes, so the board goes into the bag first.
void RuneResearch::btnRuneOverview() {
    // The tab is not switched yet: the type brings control back to showOverview once the server
    // has placed the runes, so the list already contains them.
    if (boardCount() > 0) return placeBag(false, continueOverview);
    showOverview();
}

void RuneResearch::showOverview() {
    changeRuneState(overviewTab);
    refreshRuneData();
    refreshRuneUIByStar(getStars());
    for (Int slot = 1; slot <= boardSlots; ++slot) removeIcons(slotPanel(slot), slot);
}

void RuneResearch::btnPlaneMain() {
    GuideManager::count();
    Footer::btnPlaneMain({{"_type", PlaneMain::TYPE::RUNE}});
    close();
}

// ---- The board

Int RuneResearch::boardCount() {
    return std::ssize(RuneController::getBoardRunes());
}

// Each slot is cleared and then filled if a rune lies there, so a slot whose rune has gone ends up
// empty.
void RuneResearch::refreshDrawRuneUI() {
    const RuneEntries board = RuneController::getBoardRunes();
    for (Int slot = 1; slot <= boardSlots; ++slot) {
        removeIcons(slotPanel(slot), slot);
        for (const RuneEntry& rune : board) {
            if (rune.onlinedata.position == slot) makeIcon(rune, false);
        }
    }
}

// Adds an icon without removing the old one, which a caller has to do itself when it doesn't want
// both; the cross-fade after a merge does.
RuneCell& RuneResearch::makeIcon(const RuneEntry& rune, bool takesTouches) {
    const Int slot = rune.onlinedata.position;
    RuneCell& icon = slotPanel(slot).add<RuneCell>();
    icon.setName(iconName(slot));
    icon.show(rune.localdata, rune.onlinedata.lv != 0 ? std::optional(rune.onlinedata.lv) : std::nullopt);
    icon.setScale(boardIconScale);
    icon.setSwallowTouches(takesTouches);
    // The handler gets its own copy of the record, as the entry passed in may be gone when the
    // icon is tapped.
    const Rune record = rune.onlinedata;
    onTap(icon, [this, record] {
        openPopup("ItemTip", {.param = {{"type", TOOL_TYPE::RUNE},
                                        {"code", record.code},
                                        {"num", std::max<Int>(1, record.num)},
                                        {"lv", record.lv}}});
    });
    return icon;
}

// An empty board or a full bag ends this without a request, and then an action waiting under type
// is not resumed either. With toasts false that happens silently.
void RuneResearch::placeBag(bool toasts, std::optional<std::string> type) {
    RuneEntries board = RuneController::getBoardRunes();
    if (board.empty()) {
        if (toasts) Message::show(L(14008));
        return;
    }
    if (std::ssize(RuneController::getBagRunes()) >= bagLimit) {
        if (toasts) Message::show(L(14015));
        return;
    }
    // The sort table works on Value fields, so the position is wrapped in the nesting that it
    // reads.
    Sort::by(board, SortController::runeResearchSortTable3, [](const RuneEntry& rune) {
        return Value{{"onlinedata", {{"position", rune.onlinedata.position}}}};
    });
    // Ids 12, 7 and 31 become "12,7,31".
    std::string ids;
    for (const RuneEntry& rune : board) ids += (ids.empty() ? "" : ",") + std::to_string(rune.onlinedata.id);
    // The reply outlives the screen when it was closed: the rune list still has to follow it.
    Requests::send("Rune_PlaceBag", {{"placeBooksId", ids}}, [type] {
        Global::UIPushNotice(Notice::RUNE_PLACEBAG_SUCCESS,
                             type ? Value{{"continue", true}, {"type", *type}} : Value::map());
    });
}

void RuneResearch::onPlacedInBag(const Value& payload) {
    refreshDrawRuneUI();
    // Placing without a type was an end in itself, so nothing follows.
    if (!payload.has("type")) return;
    const std::string type = payload["type"].toText();
    if (type == continueMulti) return btn10Research();
    if (type == continueTop) return btnTopResearch();
    if (type == continueOverview) return showOverview();
    // What is left is a tier number written by btnResearchType. Tiers end at 4, so they can't be
    // mistaken for the "10" of the multiple draw.
    btnResearchType();
}

// ---- Draws

Int RuneResearch::storedTier() const {
    // Kept within 1 to 4, because the tier indexes glowNames and _glows and forms widget names. A
    // player without a stored tier starts at 1.
    return std::clamp<Int>(PlayerData.player["currentBookDrawType"].toInt(1), 1, tiers);
}

void RuneResearch::storeTier(Int tier) {
    PlayerData.player.set("currentBookDrawType", tier);
}

void RuneResearch::btnResearchType() {
    // One free slot is enough: with 19 runes the draw goes out, with 20 the board is placed first
    // and the draw follows.
    if (boardCount() + 1 > boardSlots) {
        Music::playEffect(Sound::baseButton);
        return placeBag(true, std::to_string(currentBookDrawType));
    }
    send("Rune_Draw", {{"num", 1}}, [this](const Value& reply) {
        GuideManager::count(true);
        Music::playEffect("soilderRankSlide");
        Global::UIPushNotice(Notice::RUNE_DRAW_SUCCESS, reply["bookList"]);
        const Int tier = std::clamp<Int>(reply["currentBookDrawType"].toInt(currentBookDrawType), 1, tiers);
        // Has to come before the tier is overwritten, since the animation starts from the old one.
        playAnimation(currentBookDrawType, tier, reply["bookList"], false);
        storeTier(tier);
        currentBookDrawType = tier;
    });
}

void RuneResearch::btn10Research() {
    const Int count = boardCount();
    if (count >= boardSlots) {
        Music::playEffect(Sound::baseButton);
        return placeBag(true, continueMulti);
    }
    // Gold may have come in since the last draw, through the where-to-get guide of this screen.
    const Int goldBefore = gold();
    // Fills the board exactly: with 14 runes on it, 6 are drawn.
    send("Rune_Draw", {{"num", boardSlots - count}}, [this, goldBefore](const Value& reply) {
        Global::UIPushNotice(Notice::RUNE_DRAW_SUCCESS, reply["bookList"]);
        Music::playEffect("soilderRankSlide");
        std::vector<Value> records(reply["bookList"].begin(), reply["bookList"].end());
        // The price is what the gold has dropped by: 5000 before and 4400 after the reply shows
        // 600.
        Message::show(L(14027, {std::ssize(records), goldBefore - gold()}));
        Sort::by(records, SortController::competeStageRewardSortList);
        Value sorted = reply;
        sorted.set("bookList", Value::listOf(records));
        // One constant copy is shared by the delayed steps, so the list isn't copied again for
        // each rune.
        const auto shared = std::make_shared<const Value>(sorted);

        for (Int link = 1; link < tiers; ++link) {
            widget(fmt::format("pnl_leverup{}", link)).setVisible(true);
            playLink(link, linkSpeeds[2]);
        }
        // Puts the glow out for the length of the reveal; endReveal lights it again at the final
        // tier.
        moveGlow(currentBookDrawType, std::nullopt);
        setMask(true);
        if (records.empty()) return endReveal(std::clamp<Int>(reply["currentBookDrawType"].toInt(1), 1, tiers));
        revealStep(shared, 0);
    });
}

/// One rune a step; the marker follows the tier that each was drawn at.
void RuneResearch::revealStep(const std::shared_ptr<const Value>& reply, std::size_t index) {
    const Value& records = (*reply)["bookList"];
    // Past the last rune the chain ends, and endReveal lifts the mask.
    if (index >= records.size()) {
        stopAction(revealTag);
        return endReveal(std::clamp<Int>((*reply)["currentBookDrawType"].toInt(1), 1, tiers));
    }
    runeAnimation(records, index);
    // A tier that the reply leaves out keeps the one shown. The links stay lit until the end.
    const Int tier = std::clamp<Int>((*reply)["bookDrawTypeList"].at(index).toInt(currentBookDrawType), 1, tiers);
    showSpheres(tier);
    showMarker(tier);
    pulse(tier);
    currentBookDrawType = tier;
    // Each step schedules the next, 0.188 seconds apart, so six runes take about 1.1 seconds. The
    // tag lets stopAction reach the sequence.
    run(sequence(delay(revealInterval), call([this, reply, index] { revealStep(reply, index + 1); })), revealTag);
}

// The stored tier is read before it is overwritten, because moveGlow needs the old one to put its
// glow out. Lifting the mask comes last, when display and stored tier agree.
void RuneResearch::endReveal(Int tier) {
    const Int shownBefore = storedTier();
    storeTier(tier);
    setRuneResearchUI(tier);
    moveGlow(shownBefore, tier);
    currentBookDrawType = tier;
    setMergeButtonsEnabled(true);
    setMask(false);
}

void RuneResearch::btnTopResearch() {
    if (boardCount() + 1 > boardSlots) {
        Music::playEffect(Sound::baseButton);
        return placeBag(true, continueTop);
    }
    // The top draw raises the tier, so at the top tier it is refused before the diamonds are
    // looked at.
    if (storedTier() == topTier) return void(Message::show(L(14018)));
    if (PlayerData.diamond < topDrawPrice) {
        confirm(L(29032), L(10025), [] { Dialogs::showDialog("Recharge"); });
        return;
    }
    send("Rune_DleverDraw", Value::map(), [this](const Value& reply) {
        Music::playEffect("propGet");
        const Int tier = std::clamp<Int>(reply["currentBookDrawType"].toInt(1), 1, tiers);
        // The old tier is kept for the animation, while currentBookDrawType already gets the tier
        // after the draw. The display first climbs to the top tier and then goes to
        // currentBookDrawType, which therefore has to be set before.
        const Int shown = currentBookDrawType;
        storeTier(tier);
        currentBookDrawType = tier;
        playAnimation(shown, topTier, reply["bookList"], true);
    });
}

// ---- Merging

void RuneResearch::btnRuneCompose() {
    RuneEntries board = RuneController::getBoardRunes();
    RuneController::sortByQuality(board);
    if (board.empty()) return void(Message::show(L(14006)));
    // After sorting, the first rune is the one that is fed; it keeps its slot and selectEatRune
    // picks its food from the board.
    const RuneEntry target = board.front();
    RuneController::Feed feed = RuneController::selectEatRune(target, board);
    // A lone rune and a board without suitable food get different messages.
    if (feed.eaten.empty()) return void(Message::show(L(board.size() == 1 ? 14006 : 14019)));
    if (target.grade() == ITEM_QUALITY::WHITE) return void(Message::show(L(14005)));

    // Stays off through the request and the sparks, so that the board can't be placed or merged
    // again meanwhile. playMerge gives the buttons back, or the failure handler does.
    setMergeButtonsEnabled(false);
    std::string ids;
    for (const RuneEntry& rune : feed.eaten) ids += (ids.empty() ? "" : ",") + std::to_string(rune.onlinedata.id);
    send(
        "Rune_Compose", {{"bookId", target.onlinedata.id}, {"useBooksId", ids}, {"composeType", 2}},
        [this, target, feed] {
            playMerge(target, feed.eaten, feed.kept);
            Global::UIPushNotice(Notice::RUNE_COMPOSE_SUCCES);
        },
        // Any refusal or a lost reply gives the buttons back.
        [this] { setMergeButtonsEnabled(true); });
}

// Sparks fly to the target one after another, half a second each, and then the old icons fade out
// while the new ones fade in. Three eaten runes take 1.5 seconds, and the fade another 3 with its
// delay. The lists come by value because one is sorted and the other extended.
void RuneResearch::playMerge(const RuneEntry& target, RuneEntries feed, RuneEntries kept) {
    Sort::by(feed, SortController::runeResearchSortTable2, [](const RuneEntry& rune) {
        return Value{{"onlinedata", {{"position", rune.onlinedata.position}}}};
    });
    const Vec2 goal = slotPanel(target.onlinedata.position).worldPosition();
    std::vector<Action> steps;
    for (const RuneEntry& eaten : feed) {
        const Int slot = eaten.onlinedata.position;
        steps.push_back(call([this, slot, goal] {
            Widget& from = slotPanel(slot);
            removeIcons(from, slot);
            Node& spark = TaskCodeHelp::create2DParticleQuad(layout(), "ui/Effect/energy.plist");
            // Both ends of the flight are turned from world into layout coordinates, because the
            // slots and the spark have different parents.
            spark.setPosition(layout().toLocal(from.worldPosition()));
            spark.run(sequence(moveTo(flightSeconds, layout().toLocal(goal)), removeSelf()));
        }));
        steps.push_back(delay(flightSeconds));
    }
    // The target's icon is replaced as well, as its level may have changed.
    kept.push_back(target);
    steps.push_back(call([this, kept] {
        for (const RuneEntry& old : kept) {
            // The old icons have to be found before the new ones are made: both carry the same
            // name, so a later lookup could return the new one.
            if (Node* icon = slotPanel(old.onlinedata.position).child(iconName(old.onlinedata.position)))
                icon->run(sequence(delay(fadeDelay), fadeOut(fadeSeconds), removeSelf()));
        }
        // Read when the sparks are done, so the new icons show the board as it is after the merge.
        for (const RuneEntry& rune : RuneController::getBoardRunes()) {
            RuneCell& icon = makeIcon(rune, false);
            icon.setOpacity(0);
            icon.run(sequence(delay(fadeDelay), fadeIn(fadeSeconds)));
        }
        setMergeButtonsEnabled(true);
    }));
    run(sequence(steps), mergeTag);
}

// The panel and the mask layer are switched together; each path that turns them on needs one that
// turns them off, or the screen stays blocked.
void RuneResearch::setMask(bool on) {
    widget("pnl_mask").setVisible(on);
    on ? void(MaskLayer::addon(layout())) : MaskLayer::remove(layout());
}

void RuneResearch::setMergeButtonsEnabled(bool enabled) {
    for (const char* name : {"btn_top_research", "btn_compose", "btn_place_bag", "btn_close"})
        widget(name).setEnabled(enabled);
    // The tabs refuse touches through their strip, so that each keeps the look that says which one is chosen.
    widget("pnl_tabs").setEnabled(enabled);
}

// ---- The tiers

void RuneResearch::setRuneResearchUI(Int tier) {
    // Link n joins tiers n and n + 1, so tier 3 lights links 1 and 2 and tier 1 none.
    for (Int link = 1; link < tiers; ++link) {
        Widget& panel = widget(fmt::format("pnl_leverup{}", link));
        const bool isLit = link < tier;
        panel.setVisible(isLit);
        // A link may still be playing its rise, so that is stopped before the steady loop from
        // frame 24 to 48 begins.
        panel.stopAction(Node::noTag);
        if (isLit)
            TaskCodeHelp::playLayoutAni(panel, layoutName, {.from = flowLit, .to = flowEnd, .loop = true}, int(link));
    }
    showSpheres(tier);
    showMarker(tier);
}

void RuneResearch::showSpheres(Int tier) {
    for (Int each = 1; each <= tiers; ++each) {
        // State 1 is a tier already passed, 2 the current one and 3 one not reached: tier 3 gives
        // 1, 1, 2, 3.
        const Int state = each < tier ? 1 : each == tier ? 2 : 3;
        image(fmt::format("img_research{}", each)).setPicture(Asset::getRuneImg(each, state));
    }
}

void RuneResearch::showMarker(Int tier) {
    for (Int each = 1; each <= tiers; ++each) {
        // The markers of tiers 1 to 4 are Image_23 to Image_26.
        Widget& marker = widget(fmt::format("Image_{}", 22 + each));
        marker.setVisible(each == tier);
        // Stopped for the current tier too, so that repeated calls don't pile up loops on it.
        marker.stopAllActions();
        if (each == tier) TaskCodeHelp::playLayoutAni(marker, layoutName, {.loop = true});
    }
}

// A from outside 1 to 4 puts nothing out, and an empty to lights nothing, which leaves the board
// without a glow.
void RuneResearch::moveGlow(Int from, std::optional<Int> to) {
    if (from >= 1 && from <= tiers && _glows[from]) _glows[from]->setVisible(false);
    if (!to || *to < 1 || *to > tiers) return;
    Node& glow = TaskCodeHelp::runPlistAni(widget(fmt::format("pnl_sphere{}", *to)), std::string(glowNames[*to]),
                                           glowFrames, glowRate);
    glow.setVisible(true);
    // Remembered so that a later call can hide it.
    _glows[*to] = &glow;
}

void RuneResearch::pulse(Int tier) {
    widget(fmt::format("img_research{}", tier))
        .run(sequence(scaleTo(pulseSeconds, pulseScale), scaleTo(pulseSeconds, 1)));
}

void RuneResearch::playLink(Int link, double speed) {
    Widget& panel = widget(fmt::format("pnl_leverup{}", link));
    panel.setVisible(true);
    TaskCodeHelp::playLayoutAni(panel, layoutName, {.from = 0, .to = flowEnd, .speed = speed}, int(link));
}

/// A draw moves the tier display from the old tier to the new, one link at a time.
void RuneResearch::playAnimation(Int oldTier, Int newTier, const Value& records, bool isTop) {
    const Int rise = newTier - oldTier;
    // Without a rise there is nothing to climb, so the rune, the glow and the pulse start together
    // and no mask is needed. The links and spheres are redrawn for a fall alone; at an equal tier
    // they already fit.
    if (rise <= 0) {
        if (rise < 0) setRuneResearchUI(newTier);
        runeAnimation(records, 0);
        moveGlow(oldTier, newTier);
        pulse(newTier);
        return;
    }
    setMask(true);
    std::vector<Action> steps;
    for (Int step = 0; step < rise; ++step) {
        const Int from = oldTier + step;
        // Tiers lie between 1 and 4, so a rise has three steps at most and linkSpeeds suffices.
        const double speed = linkSpeeds[step];
        // A rise of two links or more pulses every sphere that it passes, the first one too.
        steps.push_back(call([this, from, step, speed, records, isTop, rise] {
            playLink(from, speed);
            showSpheres(from);
            // An ordinary draw shows its rune with the first link. The rune of a top draw waits
            // until the top tier has been reached.
            if (step == 0 && !isTop) runeAnimation(records, 0);
            if (step > 0 || rise >= 2) pulse(from);
        }));
        // A faster link also waits less, so each climb speeds up towards its end.
        steps.push_back(delay(linkWait / speed));
    }
    steps.push_back(call([this, oldTier, newTier, isTop, records] {
        setRuneResearchUI(newTier);
        pulse(newTier);
        moveGlow(oldTier, newTier);
        // An ordinary draw is finished here. A top draw keeps the mask for another 0.4 seconds,
        // then shows its rune and moves from the top tier to the tier that the reply gave.
        if (!isTop) return setMask(false);
        run(sequence(delay(topRevealDelay), call([this, records] {
                         runeAnimation(records, 0);
                         setRuneResearchUI(currentBookDrawType);
                         moveGlow(topTier, currentBookDrawType);
                         pulse(currentBookDrawType);
                         setMask(false);
                     })));
    }));
    run(sequence(steps));
}

/// The rune flies in from the right onto its slot, and flashes there.
void RuneResearch::runeAnimation(const Value& records, std::size_t index) {
    if (index >= records.size()) return;
    const RuneEntry rune = RuneEntry::from(records.at(index));
    // A rune without local data, or one placed off the board, is skipped, since there would be no
    // slot panel for it.
    if (!rune.localdata || rune.onlinedata.position < 1 || rune.onlinedata.position > boardSlots) return;
    removeIcons(slotPanel(rune.onlinedata.position), rune.onlinedata.position);
    RuneCell& icon = makeIcon(rune, true);
    // Later runes of a series fly faster: the first takes 0.188 seconds, and from the eighth on it
    // stays at 0.104, so the time never reaches zero.
    const double step = 0.012 * double(std::min<std::size_t>(index + 1, 8));
    // The position that the new icon has in its slot is noted before it is moved aside, as the
    // flight ends there.
    const Vec2 home = icon.position();
    icon.setPosition(home + Vec2{100, 0});
    icon.setScale(3.5f * boardIconScale);
    icon.run(together(moveTo(0.2 - step, home), scaleTo(0.2 - step, boardIconScale)));
    // The flash of the first rune starts after 0.191 seconds, just when it has landed. For the
    // twentieth the delay is 0.02, so it stays positive for a full board. The sequence runs on the
    // icon itself, so the reference holds while it plays.
    icon.run(sequence(delay(0.2 - 0.009 * double(index + 1)), call([&icon, step] {
                          TaskCodeHelp::runPlistAni(icon, "saoguang", 5, 12, {.loops = 1, .folder = "effect/keyan/"});
                          Image& glow = icon.add<Image>();
                          glow.setPicture("effect/keyan/glow.png");
                          glow.setScale(0.5f);
                          // The glow swells to full size, shrinks to nothing and then removes
                          // itself, so none are left behind on the icon.
                          glow.run(sequence(scaleTo(0.2 - step, 1), scaleTo(0.2 - step, 0), removeSelf()));
                          TaskCodeHelp::createPuEffect(icon, "varnel_keyan", {.scale = 6, .rotation = Vec3{0, 90, 0}});
                      })));
}

const ScreenEntry<RuneResearch> entry{
    "RuneResearch",
    {.layout = "RuneResearch", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace sortie
