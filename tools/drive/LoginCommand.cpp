// The command that takes a journey through the login screens.

#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Login/Login.h"
#include "engine/ui/Button.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Player.h"
#include "tools/drive/Command.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Targets.h"

namespace sortie::drive {
namespace {

void tickAgreement(Journey& journey) {
    for (const Node* node : findVisible("chk_agreement"))
        if (!static_cast<const CheckBox*>(node)->checked()) return journey.run("tap chk_agreement");
}

void skipLessons() {
    PlayerData.guideId = sandbox::tutorialFinished;
    playedAccount().player.set("guideId", sandbox::tutorialFinished);
}

// A journey starts past the day's roll call, as it starts past the tutorial: one that plays it moves the clock on a
// day. A role in the middle of its lessons meets the roll call among them.
/// Until a journey asks for the roll call. Every journey starts so, even after another in the same process.
bool rollCallAnswered = true;
const SetUp answeringRollCall{[](Journey&) {
    rollCallAnswered = true;
    return std::shared_ptr<void>();
}};

void answerRollCall(Journey& journey) {
    if (!rollCallAnswered || GuideManager::isGuideStart()) return;
    Value changes = Value::map();
    for (const sandbox::Activity& activity : sandbox::activityCalendar()) {
        if (activity.serverClass != "SignAct") continue;
        Value& node = playedAccount().player.edit("actInfo").edit(activity.id);
        if (!node.has("actData")) node.set("actData", activity.firstState);
        node.edit("actData").set("lastSignTime", privateSandbox().server().now());
        changes.set(activity.id, node["actData"]);
    }
    ActivityController::updateActData(changes);
    if (Dialogs::isOpen("ActSign")) journey.run("tap ActSign/btn_close");
}

void login(Journey& journey, const Words& words, bool withLessons) {
    const std::string& uid = words.text(0);
    if (!Login::isLoadEnd()) {
        journey.run("boot");
        journey.run("expect screen InputUserId");
    }
    tickAgreement(journey);
    if (Dialogs::isOpen("InputUserId")) {
        journey.run("fill edit_uid " + uid);
        journey.run("tap InputUserId/btn_ok");
    } else if (Record::getLastUid() != uid) {
        // After a logout without the sign-in box the start button signs in again as the last user.
        throw Mistake("the start button signs in as user " + Record::getLastUid() +
                      "; sign in as another through Settings, Switch Account");
    }
    journey.run("tap btn_start");
    if (Dialogs::isOpen("ChoosePerson")) {
        if (words.size() > 1) journey.run("fill edit_name " + words.text(1));
        journey.run("tap btn_create");
        if (!withLessons) skipLessons();
    }
    journey.run("tap Announce/btn_ok");
    answerRollCall(journey);
}

const Command commands[] = {
    {"login", "ID [NAME]",
     "starts the client if need be and goes through the login screens to the main city; a new id gets a role that is "
     "past the tutorial",
     [](Journey& journey, const Words& words) { login(journey, words, false); }},
    {"enlist", "ID [NAME]", "the same, but a new role begins with the tutorial",
     [](Journey& journey, const Words& words) { login(journey, words, true); }},
    {"roll-call", "", "from now on a login leaves the day's roll call to the player, who meets it in the city",
     [](Journey&, const Words&) { rollCallAnswered = false; }},
};

} // namespace
} // namespace sortie::drive
