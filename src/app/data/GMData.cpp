/*
 * Keeps the server's list of feature switches and answers whether a given feature is on. The login
 * step stores the list, and the public functions each pass one key to the same test.
 */
#include "app/data/GMData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

GMState GMData;

namespace {

const StateEntry entry{"GMData", GMData};

void mapSwitches(const LoginReply& login) {
    // Runs on a refresh too and replaces the whole list, so switches follow the latest reply.
    GMData.openContentList = login.reply["openContentList"];
}
const LoginStep step{LoginOrder::switches, mapSwitches};

bool isOpen(std::string_view key) {
    return GMData.openContentList[key] == GMState::STATE_OPEN;
}

} // namespace

bool GMController::isOpenCDKey() {
    return isOpen(GMState::TYPE_CDKEY);
}
bool GMController::isOpenVipContact() {
    return isOpen(GMState::TYPE_VIP_CONTACT);
}
bool GMController::isOpenOneYuan() {
    return isOpen(GMState::TYPE_ONE_YUAN);
}
bool GMController::isOpenWeChat() {
    return isOpen(GMState::TYPE_WECHAT);
}
bool GMController::isOpenRecharge() {
    return isOpen(GMState::TYPE_RECHARGE);
}
bool GMController::isOpenQQ() {
    return isOpen(GMState::TYPE_QQ);
}

} // namespace sortie
