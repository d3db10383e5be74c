/*
 * Keeps the activity tree and the shows in `ActivityData`, along with the indexes derived from
 * them, and finds which activity of a class is current. Login replaces both, prunes the serial
 * activities that are not current, and then derives the double gains and the tech card count. The
 * searches read the indexes, so a change to the tree's shape must be followed by
 * `formatActLeavesMap` and one to the shows by `indexShows`.
 */
#include "app/controller/ActivityController.h"

#include "app/controller/UserController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>

// The tree, its indexes, and finding a node in it.
namespace sortie::ActivityController {
namespace {

constexpr Int ROOT = ActivityState::ROOT;

// Null for an empty or unknown id. The pointer leads into the map and holds only until that entry
// is erased.
template <class Record>
const Record* recordOf(const std::map<Int, Record>& records, ActId id) {
    const auto found = id ? records.find(*id) : records.end();
    return found == records.end() ? nullptr : &found->second;
}

// Lists a node under each of its ancestors, not just its parent: with 30 under 20 under 10, the id
// 30 is listed for 20, 10 and the root. "Leaves" thus means descendants at any depth, whether or
// not they have children.
void listUnderAncestors(Int id, const ActNode& node) {
    std::set<Int> visited{id};
    for (Int ancestor = node.parentId; ancestor != ROOT; ancestor = ActivityData.actInfo[ancestor].parentId) {
        // The lookup must come before the loop's step, where indexing `actInfo` with an unknown id
        // would add an empty node. `visited` starts with the node itself, so a cycle ends here
        // too. The node then stays listed under the ancestors passed so far but not under the
        // root, and `getActsByClass` does not find it.
        if (!getActInfo(ancestor) || !visited.insert(ancestor).second) {
            Log::warning("activity {} does not lead to the root: {} is missing or met twice", id, ancestor);
            return;
        }
        ActivityData.actLeavesMap[ancestor][node.serverClass].push_back(id);
    }
    ActivityData.actLeavesMap[ROOT][node.serverClass].push_back(id);
}

void indexShows() {
    ActivityData.actIndexByAlias.clear();
    ActivityData.redHintMap.clear();
    ActivityData.actShowIndex = {{ActivityState::ACTIVITY_ROUTINE, {}},
                                 {ActivityState::ACTIVITY_LIMIT_TIME, {}},
                                 {ActivityState::ACTIVITY_RANK, {}},
                                 {ActivityState::ACTIVITY_FESTIVAL, {}}};
    for (const auto& [id, show] : ActivityData.actShow) {
        // A show of another classification gets no tab, though its alias and red hint are still
        // recorded.
        if (ActivityData.actShowIndex.contains(show.classification))
            ActivityData.actShowIndex[show.classification].push_back(id);
        // Ids come in ascending order, so of two shows with one alias the higher id wins.
        if (!show.alias.empty() && !ActivityData.actIndexByAlias.insert_or_assign(show.alias, id).second)
            Log::debug("two activities have the alias {}", show.alias);
        // Rebuilding marks all shows again, including those that `seenShow` had cleared.
        ActivityData.redHintMap.insert(id);
    }
    for (auto& [classification, tabs] : ActivityData.actShowIndex) {
        // Positive values first, then 0, then negative values, each ascending.
        std::ranges::stable_sort(tabs, {}, [](Int id) {
            // Sort values 5, -1, 0, 2, -3 come out as 2, 5, 0, -3, -1. Shows with equal values
            // stay in id order.
            const double sort = getActShow(id)->sort;
            return std::pair(sort > 0 ? 0 : sort == 0 ? 1 : 2, sort);
        });
    }
}

void removeWithDescendants(Int id) {
    // The index holds descendants of every depth, so no recursion is needed. It is not updated
    // here: the caller rebuilds it once all removals are done.
    for (const auto& [serverClass, descendants] : ActivityData.actLeavesMap[id]) {
        for (const Int descendant : descendants) ActivityData.actInfo.erase(descendant);
    }
    ActivityData.actInfo.erase(id);
}

void countTechCards() {
    ActivityData.techCard = getActData(getCurLeafAct(ROOT, "BlackTech"))["techCard"].toInt();
}

void mapActivities(const LoginReply& login) {
    formatActInfo(login.player["actInfo"]);
    formatActShow(login.reply["actShow"]);
    ActivityData.actExtendField = login.reply["actExtendField"];
    ActivityData.actDetail = login.reply["actDetail"];
    // Needs `actDetail` from the line above to tell which serial child is current. The two steps
    // after it must see the pruned tree, or they could pick a child that is about to go.
    removeUneffectiveActs();
    formatDoubleGainMap();
    countTechCards();
    // A refresh that carries the packs bought brings in one bought while its reply was lost.
    if (const Value& bought = login.player["actRecommendGotState"]; !login.isRefresh || bought.isPresent())
        ActivityData.actRecommend = bought;
    if (login.isRefresh) return;
    ActivityData.readOneTimeGifts(login.player["oneTimeGiftActivate"]);
}

const LoginStep step{LoginOrder::activities, mapActivities};
const DayChangeHook midnight{checkActivity};

} // namespace

void formatActInfo(const Value& tree) {
    ActivityData.actInfo.clear();
    for (const auto& [id, node] : tree.entries()) {
        // A key that is no number falls back to the root's id and is skipped with it. The root
        // therefore has no node, and walks up the tree stop by comparing ids.
        if (id.toInt(ROOT) != ROOT) ActivityData.actInfo[id.toInt()] = ActNode::from(node);
    }
    formatActLeavesMap();
}

void formatActShow(const Value& shows) {
    ActivityData.actShow.clear();
    for (const auto& [key, show] : shows.entries()) {
        if (const auto id = key.optInt()) ActivityData.actShow[*id] = ActShow::from(*id, show);
    }
    indexShows();
}

void formatActLeavesMap() {
    ActivityData.actLeavesMap.clear();
    for (const auto& [id, node] : ActivityData.actInfo) {
        // Gives a childless node an entry too. One that a descendant has already filled is left
        // alone.
        ActivityData.actLeavesMap.try_emplace(id);
        listUnderAncestors(id, node);
    }
}

void removeUneffectiveActs() {
    for (const Int id : getActsByClass("SerialActContainer")) {
        const ActNode* container = getActInfo(id);
        // The ids were copied before the loop, so removing an earlier container's children may
        // have taken this one along.
        if (!container) continue;
        // `curSerial` is not the child's id but the key in the container's detail under which that
        // id stands.
        const auto current = getActDetail(id)[container->actData["curSerial"].toText()].optInt();
        // A copy, because the next steps erase from the container's own list. Without a current
        // child, all of them are removed.
        std::map<Int, std::string> others = container->children;
        if (current) others.erase(*current);
        std::erase_if(ActivityData.actInfo[id].children, [&](const auto& child) { return child.first != current; });
        for (const auto& [child, serverClass] : others) {
            if (child != ROOT) removeWithDescendants(child);
        }
    }
    formatActLeavesMap();
}

void formatDoubleGainMap() {
    using enum TYPE_DOUBLE_GAIN;
    ActivityData.doubleGainMap.clear();
    for (const TYPE_DOUBLE_GAIN type : {ARENA, OILFIELD, DAILYMISSION_SCOREREWARD, MONTHCARD}) {
        if (isDoubleGainActEffective(type)) ActivityData.doubleGainMap.insert(type);
    }
}

void checkActivity() {
    // Only the show goes, when its node is missing or its time is not running; the node itself
    // stays in the tree.
    std::erase_if(ActivityData.actShow, [](const auto& show) {
        return !getActInfo(show.first) || !isInEffectiveTime(getActTimePair(show.first));
    });
    indexShows();
}

void updateActData(const Value& changes) {
    Value changed = Value::map();
    for (const auto& [id, actData] : changes.entries()) {
        if (!getActInfo(id.optInt())) continue;
        // The new data replaces the old as a whole. Parents and classes stay the same, so the
        // indexes need no rebuild.
        ActivityData.actInfo[id.toInt()].actData = actData;
        changed.set(id.toInt(), true);
    }
    countTechCards();
    // Sent last, so that listeners find the new data and tech card count. It names only the ids
    // that were known.
    Global::UIPushNotice(Notice::UPDATE_ACT_DATA, changed);
}

const ActShow* getActShow(ActId id) {
    return recordOf(ActivityData.actShow, id);
}

const ActNode* getActInfo(ActId id) {
    return recordOf(ActivityData.actInfo, id);
}

const Value& getActData(ActId id) {
    const ActNode* node = getActInfo(id);
    return node ? node->actData : Value::none();
}

const Value& getActDetail(ActId id) {
    return id ? ActivityData.actDetail[*id] : Value::none();
}

const Value& getActExtendField(ActId id) {
    return id ? ActivityData.actExtendField[*id] : Value::none();
}

TimePair getActTimePair(ActId id) {
    const ActNode* node = getActInfo(id);
    return node ? node->timePair : TimePair{};
}

ActId getActIdByAlias(std::string_view alias) {
    const auto found = ActivityData.actIndexByAlias.find(alias);
    return found == ActivityData.actIndexByAlias.end() ? ActId() : found->second;
}

std::vector<Int> getTabs(Int classification) {
    const auto* tabs = recordOf(ActivityData.actShowIndex, classification);
    return tabs ? *tabs : std::vector<Int>();
}

std::vector<Int> getLeafActs(ActId id, std::string_view serverClass) {
    const auto* byClass = recordOf(ActivityData.actLeavesMap, id);
    if (!byClass) return {};
    const auto found = byClass->find(serverClass);
    return found == byClass->end() ? std::vector<Int>() : found->second;
}

std::vector<Int> getActsByClass(std::string_view serverClass) {
    return getLeafActs(ROOT, serverClass);
}

std::vector<Int> getEffectiveLeafActs(ActId id, std::string_view serverClass) {
    std::vector<Int> leaves = getLeafActs(id, serverClass);
    std::erase_if(leaves, [](Int leaf) { return !isInEffectiveTime(getActTimePair(leaf)); });
    return leaves;
}

// Prefers the first activity that is running, then the one that ended last, then the one that
// begins soonest. At time 100, with 10 to 50, 60 to 90 and 120 to 150, it picks 60 to 90; the
// third is chosen only if nothing has ended.
ActId getCurLeafAct(ActId id, std::string_view serverClass) {
    ActId ended;
    ActId upcoming;
    for (const Int leaf : getLeafActs(id, serverClass)) {
        const TimePair time = getActTimePair(leaf);
        if (isInEffectiveTime(time)) return leaf;
        if (time.beginTime > PlayerData.KAV_SERVER_TIME) {
            if (!upcoming || time.beginTime < getActTimePair(upcoming).beginTime) upcoming = leaf;
        } else if (!ended || time.endTime > getActTimePair(ended).endTime) {
            ended = leaf;
        }
    }
    return ended ? ended : upcoming;
}

ActId getCurAct(ActId id, std::string_view serverClass) {
    const ActNode* node = getActInfo(id);
    // A node that is itself of the class is returned whether or not it is running.
    return node && node->serverClass == serverClass ? id : getCurLeafAct(id, serverClass);
}

ActId getCurSerialGoalAct(ActId id) {
    // The order decides: a later class is tried only when the earlier ones give nothing.
    for (const char* serverClass : {"SerialGoalActResetLastData", "SerialGoalActResetDay", "SerialGoalActResetAll"}) {
        if (const ActId node = getCurAct(id, serverClass)) return node;
    }
    return {};
}

void markNothingToClaim(Int id) {
    Value state = getActData(id);
    state.set("rewardGot", -1);
    // The id must be that of a known node, since indexing adds an empty one otherwise.
    ActivityData.actInfo[id].actData = state;
}

void seenShow(Int id) {
    ActivityData.redHintMap.erase(id);
}

} // namespace sortie::ActivityController
