/*
 * Keeps the sign-in choices in `AppData`, and the typed id also in `Record`, from where a later
 * start takes it back.
 */
#include "app/controller/AccountController.h"

#include "app/data/Record.h"
#include "app/sdk/AppData.h"

namespace sortie::AccountController {

void chooseUser(const std::string& uid) {
    AppData.gameUid = uid;
    Record::setLastUid(uid);
}

void resumeLastUser() {
    if (AppData.gameUid.empty()) AppData.gameUid = Record::getLastUid();
}

void takeChannelUser(const Value& reply) {
    // A reply without `openId` leaves the id already held.
    AppData.sdkUserId = reply["openId"].toText(AppData.sdkUserId);
}

void forgetChannelUser() {
    AppData.sdkUserId.clear();
}

void chooseServer(const Value& server) {
    AppData.gameLastLoginSid = server["sid"].toText();
}

} // namespace sortie::AccountController
