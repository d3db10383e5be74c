#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// The features that this server has switched on, and whether it runs on a test clock.
struct GMState {
    static constexpr Int STATE_CLOSE = 0;
    static constexpr Int STATE_OPEN = 1;
    static constexpr std::string_view TYPE_CDKEY = "cdKey";
    static constexpr std::string_view TYPE_VIP_CONTACT = "vipContact";
    static constexpr std::string_view TYPE_ONE_YUAN = "oneYuan";
    static constexpr std::string_view TYPE_WECHAT = "weChat";
    static constexpr std::string_view TYPE_RECHARGE = "recharge";
    static constexpr std::string_view TYPE_QQ = "qq";

    Value openContentList;
    bool isVirtualTime = false;
};
extern GMState GMData;

/// Asks for a feature switch. Only the number 1 is on.
namespace GMController {

bool isOpenCDKey();
bool isOpenVipContact();
bool isOpenOneYuan();
bool isOpenWeChat();
bool isOpenRecharge();
bool isOpenQQ();

} // namespace GMController
} // namespace sortie
