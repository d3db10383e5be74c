/*
 * Takes the player from a source code to the place that it stands for. The code is looked up in
 * targets: a bare screen name is handled by a function here that weighs stages, unlocks or tabs,
 * and a "Screen:operation" runs the GoToEntry registered under that name. The guide calls go with
 * the item sought, while initSkipState wraps the same road, without an item, as a state and an
 * action for callers of the seam. A target without an entry only leaves a warning in the log.
 */
#include "app/view/DropGuide/GoToTargets.h"

#include "app/controller/WarController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/view/Activity/ActivityParent.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/MainCity/MainCity.h"
#include "app/view/PlaneLottery/PlaneLottery.h"
#include "app/view/Store/ShopsLead.h"

#include <algorithm>

namespace sortie::GoToTargets {
namespace {

using namespace SOURCE_CODE;

// These carry no operation after a colon, which is how go tells the destinations handled here from
// the hooks.
constexpr std::string_view campaign = "Chapter", hangar = "PlaneMain", activities = "ActivityParent";

// Searched from the top by targetOf, so the order is free but a code must stand only once, as a
// second row would never be found. Codes may share a target: 301 and 313 both open the same shop.
// A new "Screen:operation" also needs a GoToEntry of exactly that spelling, or go will only log
// it.
constexpr struct {
    Int source;
    std::string_view target;
} targets[] = {
    {101, campaign},
    {102, campaign},
    {103, campaign},
    {104, "Footer:btnChapter"},
    {105, campaign},
    {106, campaign},
    {107, "Union:btnDungeon"},
    {108, "Union:btnDungeon"},
    {109, "Union:btnDungeon"},
    {110, campaign},
    {201, "Athletics:btnPVP"},
    {202, "Athletics:btnPVP"},
    {203, "Athletics:btnRaider"},
    {204, "Athletics:btnRaider"},
    {205, "Athletics:btnOilField"},
    {206, "Athletics:btnResourceWar"},
    {207, "Athletics:btnCompeteStage"},
    {208, "Athletics:btnWorldBoss"},
    {210, "Athletics:btnMilitaryBaseMain"},
    {211, "Decompose:btnDecomposePlane"},
    {212, "Decompose:btnDecomposeUAV"},
    {213, "Footer:btnLottery"},
    {214, "MainCity:btnWashGold"},
    {215, "PlaneLottery:btnNormalManufac"},
    {216, "PlaneLottery:btnUpstageManufac"},
    {217, "Athletics:btnSpyAction"},
    {219, "Union:btnInstruct"},
    {220, "Union:btnBoss"},
    {221, "Athletics:btnExpedition"},
    {222, "Athletics:btnMunition"},
    {223, "Athletics:btnBesiege"},
    {224, "PVP:btnWorship"},
    {225, "MainCity:btnMail"},
    {226, "MainCity:btnUnion"},
    {227, "PlaneLottery:btnTacticManufac"},
    {228, "Athletics:btnResourcePoint"},
    {229, "MainCity:btnRuneGet"},
    {230, "PlaneLottery:btnUAVManufac"},
    {231, "Athletics:btnBattlefield"},
    {301, "ShopsLead:btnStore"},
    {302, "ShopsLead:btnMysShop"},
    {303, "ShopsLead:btnGuildShop"},
    {304, "ShopsLead:btnArenaShop"},
    {305, "ShopsLead:btnBossShop"},
    {306, "ShopsLead:btnEquipShop"},
    {307, "ShopsLead:btnBattlefieldStore"},
    {308, "MainCity:btnResource"},
    {309, "MainCity:btnBuyDiamond"},
    {310, "ActivityParent:btnGoToScoreStore"},
    {311, "SpyAction:btnExchange"},
    {312, "ShopsLead:btnMunitionShop"},
    {313, "ShopsLead:btnStore"},
    {314, "MainCity:btnMonthCard"},
    {401, "SoldierRank:btnHonor"},
    {402, "Footer:btnPlaneMain"},
    {403, "Footer:btnMission"},
    {404, "MainCity:btnFriends"},
    {405, "MainCity:btnGetOil"},
    {501, hangar},
    {502, hangar},
    {503, hangar},
    {504, hangar},
    {505, hangar},
    {512, hangar},
    {513, hangar},
    {514, hangar},
    {515, hangar},
    {601, activities},
    {602, activities},
    {701, "Mining:btnGoMiningWar"},
    {801, "ArenaWorldWarMain:goArenaWorldWarMain"},
    {2120, "Decompose:btnDecomposeTactic"},
    {2121, "Decompose:btnDecomposeMaterial"},
    {3010, "ShopsLead:btnTacticShop"},
};

// The ways that the tab bar, the main city, the draw hub and the shop hub offer to everybody.
const GoToEntry commonWays[] = {
    {"Footer:btnChapter", [](const Value&) { Footer::btnChapter(); }},
    {"Footer:btnLottery", [](const Value&) { Footer::btnLottery(); }},
    {"Footer:btnPlaneMain", [](const Value&) { Footer::btnPlaneMain(); }},
    {"Footer:btnMission", [](const Value&) { Footer::btnMission(); }},
    {"MainCity:btnWashGold", [](const Value&) { MainCity::btnWashGold(); }},
    {"MainCity:btnMail", [](const Value&) { MainCity::btnMail(); }},
    {"MainCity:btnUnion", [](const Value&) { MainCity::btnUnion(); }},
    {"MainCity:btnRuneGet", [](const Value&) { MainCity::btnRuneGet(); }},
    {"MainCity:btnResource", [](const Value&) { MainCity::btnResource(); }},
    {"MainCity:btnBuyDiamond", [](const Value&) { MainCity::btnBuyDiamond(); }},
    {"MainCity:btnMonthCard", [](const Value&) { MainCity::btnMonthCard(); }},
    {"MainCity:btnFriends", [](const Value&) { MainCity::btnFriends(); }},
    {"MainCity:btnGetOil", [](const Value&) { MainCity::btnGetOil(); }},
    {"PlaneLottery:btnNormalManufac", [](const Value&) { PlaneLottery::btnNormalManufac(); }},
    {"PlaneLottery:btnUpstageManufac", [](const Value&) { PlaneLottery::btnUpstageManufac(); }},
    {"PlaneLottery:btnTacticManufac", [](const Value&) { PlaneLottery::btnTacticManufac(); }},
    {"PlaneLottery:btnUAVManufac", [](const Value&) { PlaneLottery::btnUAVManufac(); }},
    {"ShopsLead:btnStore", ShopsLead::btnStore},
    {"ShopsLead:btnMysShop", ShopsLead::btnMysShop},
    {"ShopsLead:btnGuildShop", ShopsLead::btnGuildShop},
    {"ShopsLead:btnArenaShop", ShopsLead::btnArenaShop},
    {"ShopsLead:btnBossShop", ShopsLead::btnBossShop},
    {"ShopsLead:btnEquipShop", ShopsLead::btnEquipShop},
    {"ShopsLead:btnBattlefieldStore", ShopsLead::btnBattlefieldStore},
    {"ShopsLead:btnMunitionShop", ShopsLead::btnMunitionShop},
    {"ShopsLead:btnTacticShop", ShopsLead::btnTacticShop},
    // The guild campaign has no screen, so its sources lead to the guild hall.
    {"Union:btnDungeon", [](const Value&) { MainCity::btnUnion(); }},
    {"ActivityParent:btnGoToScoreStore", [](const Value&) { MainCity::btnActByAlias("ScoreStore"); }},
};

void goToWave(const DropSource::Place& place, const std::optional<SoughtItem>& item) {
    // The goal names at least the stage; the item's code and counts join it only when the jump
    // came with an item, so a jump without one carries chapterCode alone.
    Value goal{{"chapterCode", place.code}};
    if (item)
        goal.merge(
            {{"dropId", item->code}, {"curNum", item->curNum}, {"needNum", item->needNum}, {"from", item->from}});
    // The screen wants a position in its list, so map and section are turned into an index, and
    // the wave is passed beside it.
    const Value wave{{"index", WarController::getNormalIndex(place.map, place.section)}, {"wave", place.wave}};
    // A section screen already open would only come back to the top as it was: it makes way for the one named.
    if (Dialogs::isOpen("ChapterNormal")) {
        // The open screen is brought to the top and closed there, so that the call below builds a
        // new one with this wave and goal.
        Dialogs::showDialog("ChapterNormal");
        Dialogs::closeDialog("ChapterNormal");
    }
    Dialogs::showDialog("ChapterNormal", {.param = wave, .extparam = goal});
}

// Opens the elite map at the right section first, because the stage panel is then opened on that
// screen.
void goToEliteStage(const DropSource::Place& place, const Value& from) {
    const Value section{{"map", place.map}, {"section", place.section}, {"mapType", WarState::WAR_MAP_TYPE_ELITE}};
    Screen* hub = Dialogs::showDialog("Chapter", {.param = section});
    // Without a map screen there is nothing to open the panel on.
    if (!hub) return;
    const StageRecord& stage = WarController::getStage(StageRecord::ELITE, place.code);
    Value goal = ChapterController::fragmentGoalOf(stage);
    // Only a real fragment goal gets the origin. Setting it on an empty goal would make that goal
    // look like one that seeks something.
    if (!goal.empty()) goal.set("from", from);
    ChapterController::openStagePanel(*hub, stage, goal);
}

void goToCampaign(const DropSource& source, const std::optional<SoughtItem>& item) {
    // This type names no stage, so it has to be handled before the check below, which would turn
    // it away for lacking a chapter. It depends on the elite unlock alone.
    if (source.type == JYFB_A) {
        if (Unlock::isElite(true)) Footer::btnChapter({{"mapType", WarState::WAR_MAP_TYPE_ELITE}});
        return;
    }
    // A closed source or one without a stage ends in a message, and the dereference below relies
    // on this check. The cast to void lets the message and the return share a line.
    if (!source.state || !source.chapter) return void(Message::show(L(17009)));
    const DropSource::Place& place = *source.chapter;
    // The type decides how deep the jump goes: PTFB_G to a single wave, JYFB_J to the panel of an
    // elite stage, PTFB_J to a section, and PTFB_Z and JYFB_Z only to a map of their kind.
    switch (source.type) {
    case PTFB_G: return goToWave(place, item);
    case PTFB_J: return Footer::btnChapter({{"map", place.map}, {"section", place.section}});
    case PTFB_Z: return Footer::btnChapter({{"map", place.map}, {"mapType", WarState::WAR_MAP_TYPE_NORMAL}});
    case JYFB_J: return goToEliteStage(place, item ? item->from : Value());
    case JYFB_Z: return Footer::btnChapter({{"map", place.map}, {"mapType", WarState::WAR_MAP_TYPE_ELITE}});
    }
}

void goToHangar(const DropSource& source) {
    if (source.state) return Footer::btnPlaneMain();
    // The condition is read as an unlock here. Its check is called for its effect, not its result,
    // and the hangar stays closed.
    Unlock::isCheckLv(SQL::getUnlock(source.condition), true);
}

/// An open hub moves to the activity's tab; a closed one opens on it.
void goToActivity(const DropSource& source) {
    // For activities the condition holds the alias of a tab, not an unlock as in goToHangar.
    if (Dialogs::isOpen(activities)) return ActivityParent::btnGo(source.condition.toText());
    MainCity::btnActByAlias(source.condition.toText());
}

Value itemParameter(const DropSource& source, const std::optional<SoughtItem>& item) {
    // An absent value tells the operation that nothing is sought, either because the jump has no
    // item or because this type of source does not look for one.
    if (!item || !DropSources::seeksItem(source.type)) return {};
    // A fitting goes first and is sought as BAG_CODE::PARTS_FRAGS, whatever its own code.
    // Otherwise the source's aimCode wins, and the item's code is the last resort: item 1200171
    // with no aimCode is passed on as 1200171.
    const Int code = item->isFitting ? BAG_CODE::PARTS_FRAGS : source.aimCode.value_or(item->code);
    return {{"path", "DropGuide"}, {"code", code}};
}

GoTo initSkipState(Int code, const std::optional<std::string>& argument) {
    const std::optional<DropSource> source = DropSources::resolve(code, argument);
    // A code that does not resolve gives an empty GoTo, so callers have to be ready for one
    // without an action.
    if (!source) return {};
    // The action holds its own copy of the source, since it runs after this function has returned.
    // For the activity hub it also pushes the notice that the guide sends when it closes.
    return {source->state, [source] {
                go(*source);
                if (closesGuide(source->type)) Global::UIPushNotice(Notice::DROPGUIDE_REFRESH);
            }};
}

// Registered at file scope, so that callers reach the resolver through the seam and need not
// include any of the views used here.
const SeamEntry resolver{Seams::initSkipState, initSkipState};

} // namespace

std::string_view targetOf(Int source) {
    const auto found = std::ranges::find_if(targets, [&](const auto& entry) { return entry.source == source; });
    // The empty view for an unknown code equals none of the three bare names, so go passes on to
    // its check for an entry. The views point at literals and stay valid.
    return found == std::end(targets) ? std::string_view() : found->target;
}

void go(const DropSource& source, const std::optional<SoughtItem>& item) {
    const std::string_view target = targetOf(source.type);
    if (target == campaign) return goToCampaign(source, item);
    if (target == hangar) return goToHangar(source);
    if (target == activities) return goToActivity(source);
    // The source's state is not looked at on this road: the operation makes its own unlock checks.
    // The bare names have to be dealt with above, because they have no entry and would end in this
    // warning.
    if (!GoToEntry::has(target)) return Log::warning("The source {} leads nowhere", source.type);
    GoToEntry::run(target, itemParameter(source, item));
}

bool closesGuide(Int source) {
    // Matching the beginning also catches source 310, whose target is
    // "ActivityParent:btnGoToScoreStore"; comparing the whole name would find only 601 and 602.
    return targetOf(source).starts_with(activities);
}

} // namespace sortie::GoToTargets
