#include "app/platform/AppBridge.h"

#include "app/controller/BagController.h"
#include "app/controller/PlaneController.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/BagData.h"
#include "app/data/BattlefieldData.h"
#include "app/data/Codes.h"
#include "app/data/LoginStep.h"
#include "app/data/MailData.h"
#include "app/data/MilitaryBaseData.h"
#include "app/data/MunitionData.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/network/Seams.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace sortie::AppBridge {
namespace {

constexpr double settleSeconds = 0.1;
constexpr Int WENT_THROUGH = 91007, NOTHING_SHOWS = 91008, WENT_THROUGH_WITH = 91009;

bool refreshing = false;
const StateEntry entry{"AppBridge", refreshing};

void showRefreshedState() {
    refreshing = false;
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
    if (!TaskCodeHelp::isSameDay(PlayerData.KAV_SERVER_TIME, PlayerData.lastLoadTime) &&
        Dialogs::getCurDialogName() == "ActivityParent")
        Global::UIPushNotice(Notice::UPDATE_ACTIVITY);
    Dialogs::checkUIRedPoint();
    Dialogs::refreshUIResource();
}

/// How many of each good there are, bucket by bucket, then how many equipments and tactics. A command may spend one
/// good and bring another as many, which leaves the bag's total as it was.
std::map<std::pair<int, Int>, Int> bagCounts() {
    std::map<std::pair<int, Int>, Int> counts;
    int bucketNumber = 0;
    for (const Bucket<BagItem>* bucket : {&BagData.tools, &BagData.materials, &BagData.planes, &BagData.fragments}) {
        for (const auto& [id, item] : *bucket)
            if (item.num != 0) counts[{bucketNumber, item.code}] += item.num;
        ++bucketNumber;
    }
    counts[{bucketNumber, 0}] = static_cast<Int>(BagData.equipments.size());
    counts[{bucketNumber + 1, 0}] = static_cast<Int>(BagData.tactics.size());
    return counts;
}

/// What a command that spends or grants changes, among what the check brings: the currencies that it names, then the
/// level, the experience, the energy, the planes, the bag, the supply war camp, the guild and its level. A command on
/// the mailbox changes none of these, but marks or takes away a mail.
struct Holdings {
    static constexpr std::array currencies{
        ATTR_CODE::DIAMOND,   ATTR_CODE::GOLD,           ATTR_CODE::EXPLOIT,       ATTR_CODE::SKILL_POINT,
        ATTR_CODE::VIP_SCORE, ATTR_CODE::USCIENCE_POINT, ATTR_CODE::MUNITION_COIN, ATTR_CODE::BATTLEFIELD_COIN,
        ATTR_CODE::TRON_COIN};
    std::array<Int, currencies.size()> amounts{PlayerData.diamond,
                                               PlayerData.gold,
                                               PlayerData.exploit,
                                               PlayerData.techPoint,
                                               PlayerData.vipScore,
                                               UnionData.guildSciencePoint,
                                               MunitionData.munitionCoin,
                                               BattlefieldData.battlefieldCoin,
                                               ArenaWorldWarData.arenaWorldWarCoin};
    std::array<double, 6> others{static_cast<double>(PlayerData.lv),     static_cast<double>(PlayerData.exp),
                                 static_cast<double>(PlayerData.energy), static_cast<double>(MunitionData.munitionCamp),
                                 static_cast<double>(UnionData.guildId), static_cast<double>(UnionData.unionLv)};
    std::map<std::pair<int, Int>, Int> bag = bagCounts();
    std::set<Int> planeIds = ownedPlaneIds();
    /// The assists given to each friend today.
    std::map<std::string, Int> assists = MilitaryBaseData.militaryBaseAssistTimes;
    /// Each mail, with whether it is read and whether its goods are claimed.
    std::map<std::string, std::pair<bool, bool>> mails = mailStates();

    static std::set<Int> ownedPlaneIds() {
        std::set<Int> ids;
        for (const auto& [id, plane] : PlaneData.planes) ids.insert(id);
        return ids;
    }
    static std::map<std::string, std::pair<bool, bool>> mailStates() {
        std::map<std::string, std::pair<bool, bool>> states;
        for (const MailRecord& mail : MailData.mails) states[mail.id.toText()] = {mail.isOpen, mail.isGot};
        return states;
    }
};

/// A mail that was there is gone, read or claimed. One that came meanwhile tells nothing of the command.
bool mailboxChanged(const Holdings& before, const Holdings& after) {
    return std::ranges::any_of(before.mails, [&after](const auto& mail) {
        const auto now = after.mails.find(mail.first);
        return now == after.mails.end() || now->second != mail.second;
    });
}

/// "Diamonds -300, Gold +1200, Winter Sabre": the currencies and the new planes; empty when neither changed.
std::string visibleChanges(const Holdings& before, const Holdings& after) {
    std::vector<std::string> changes;
    for (size_t index = 0; index < Holdings::currencies.size(); ++index) {
        const double change = static_cast<double>(after.amounts[index]) - static_cast<double>(before.amounts[index]);
        if (change == 0) continue;
        const Row currency =
            BagController::getItemRecordFromAllTblByCodeType(Holdings::currencies[index], TOOL_TYPE::ATTR).row;
        changes.push_back(
            fmt::format("{} {}{}", currency["name"].toText(), change > 0 ? "+" : "", Strings::number(change)));
    }
    for (const auto& [id, plane] : PlaneData.planes)
        if (!before.planeIds.contains(id)) changes.push_back(PlaneController::getUnitRow(plane.code)["name"].toText());
    return Strings::join(changes, ", ");
}

void tellWhetherItWentThrough(const Holdings& before) {
    const Holdings after;
    const std::string changes = visibleChanges(before, after);
    const bool wentThrough = !changes.empty() || after.others != before.others || after.bag != before.bag ||
                             after.planeIds != before.planeIds || after.assists != before.assists ||
                             mailboxChanged(before, after);
    Message::show(!wentThrough      ? L(NOTHING_SHOWS)
                  : changes.empty() ? L(WENT_THROUGH)
                                    : L(WENT_THROUGH_WITH, {changes}));
    if (!wentThrough) return;
    // The reply that would have told the screen never comes: what is in view is drawn again from what the player now
    // holds. The lesson's action may be done too: it takes up again from its beginning, where its skips look at the new
    // state.
    Dialogs::refreshShown();
    GuideManager::cameToNothing();
}

/// The daily refresh leaves alone what the player owns, but a lost draw, purchase or medal may have brought something,
/// a lost purchase in a mode's shop spent its coins, and a lost redraw or purchase on the expedition changed its board
/// and stores. The reply's record holds them as a login's does.
void mapHoldings(const Value& reply) {
    const Value& player = reply["player"];
    if (!player.isMap()) return;
    for (const LoginOrder order :
         {LoginOrder::planeDraws, LoginOrder::soldierRank, LoginOrder::planes, LoginOrder::bag, LoginOrder::runes,
          LoginOrder::formation, LoginOrder::modeCoins, LoginOrder::expedition})
        LoginStep::run(order, {reply, player, false});
}

/// After a lost reply: asks for the refresh that a return to the foreground makes, which the server knows, and shows
/// the player what changed. A foreground refresh in flight shares the reply.
void checkLostCommand() {
    Requests::send("User_RefreshData", {{"sid", AppData.gameLastLoginSid}}, [before = Holdings()](const Value& reply) {
        mapHoldings(reply);
        showRefreshedState();
        tellWhetherItWentThrough(before);
    });
}
const SeamEntry checking{Seams::checkLostCommand, checkLostCommand};

void refresh() {
    refreshing = !DeviceProp::isDesktop() && !AppData.gameUid.empty() && SDK::ACTION != SDK::ACTION_PAY;
    if (refreshing)
        Requests::send("User_RefreshData", {{"sid", AppData.gameLastLoginSid}}, showRefreshedState,
                       [] { refreshing = false; });
}

} // namespace

void start() {
    stage().notices().listen(Notice::APP_ENTER_FOREGROUND_EVENT, [](const Value&) {
        if (!std::exchange(refreshing, true)) stage().timers().after(settleSeconds, refresh);
    });
}

} // namespace sortie::AppBridge
