#pragma once

#include "app/lib/Seam.h"
#include "engine/core/Value.h"

#include <functional>

namespace sortie {

/// The payment methods that an order may name.
namespace VorlixSDK {
constexpr Int PAY_WX = 1;
constexpr Int PAY_ALI = 2;
constexpr Int PAY_CHANNEL = 3;
} // namespace VorlixSDK

/// The client's one entry into the channel SDK: login, exit, role reports and payment.
namespace SDK {

constexpr std::string_view ACTION_DEFAULT = "";
constexpr std::string_view ACTION_INIT = "init";
constexpr std::string_view ACTION_PAY = "pay";
constexpr std::string_view ACTION_WAIT = "wait";

/// What is in progress: `ACTION_PAY` from the hand-over of an order until its poll stops.
extern std::string_view ACTION;

/// The `result` of the host's answers.
enum HostResult {
    FEEDBACK_SUCCESS = 0,
    FEEDBACK_NO_USERINFO = -1,
    FEEDBACK_LOGIN_CANCEL = -2,
    FEEDBACK_LOGIN_FAIL = -3,
    FEEDBACK_PAY_CANCEL = -4,
    FEEDBACK_PAY_FAIL = -5,
};

enum class RoleReport { serverChosen = 1, roleCreated, gameEntered, levelUp, exit };

/// How far the login screen has come.
enum Progress { progressLoading, progressChannelLogin, progressServerList, progressReady };

/// Sends the game login, once the CP login has given the user id.
inline Seam<void()> loginGame;

void login(std::function<void()> onLoggedIn);
/// The game's own login with the channel account, which yields the user id.
void callCPLogin(const std::string& openId, const std::string& channel, const std::string& sid);
void switchAccount(std::function<void()> onLoggedIn);
/// Shows the channel's exit dialog.
void exitGame();
void copy(const std::string& text);
void achievement(RoleReport dataType);

/// Creates an order, hands it to the channel's payment, and polls for its confirmation.
void createOrderId(const Value& productId, std::optional<Int> method = {});

} // namespace SDK
} // namespace sortie
