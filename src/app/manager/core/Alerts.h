#pragma once

#include "app/lib/Callback.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

class Screen;

enum class AlertType {
    ONE, ///< a single OK button
    TWO, ///< yes, cancel and close
};
enum class AlertAlign { center, left };
enum class AlertButtonColor { standard, red, green };
enum class AlertLevel { normal, TOP_ZORDER };

/// What a generic alert shows and does. Name the fields that matter, in this order.
struct AlertOptions {
    AlertType alertType = AlertType::ONE;
    std::string alertTitle = {};
    std::string alertContent = {};
    /// Reads the content as markup.
    bool markup = false;
    AlertAlign horizontalAlignType = AlertAlign::center;
    /// Empty: "OK" and "Cancel".
    std::string yesBtnTitle = {}, cancelBtnTitle = {}, okBtnTitle = {};
    /// The yes button can be red, the cancel button green.
    AlertButtonColor yesBtnColor = AlertButtonColor::standard, cancelBtnColor = AlertButtonColor::standard;
    /// `TOP_ZORDER` draws it over the tutorial and 3D content too.
    AlertLevel msgType = AlertLevel::normal;
    /// Runs for yes or OK, before the alert closes.
    Callback yesCallback = {};
    /// These run after it has closed; the back key counts as close.
    Callback cancelCallback = {}, closeCallback = {};
};

/// The modal boxes that stand above every screen.
namespace Alerts {

/// The waiting overlay. Each show must be matched by a close; it goes with the last.
inline constexpr std::string_view loading = "AlertLoading";

/// Opens a generic alert and returns its id. From a screen use `Component::alert`, which ties the callbacks to it.
std::string showAlert(AlertOptions options);
/// Opens the alert that is registered under a name, which is also its id, or refers to it once more.
std::string showAlert(std::string_view name);
/// False when the alert stays open because somebody else still refers to it.
bool closeAlert(std::string_view id);
void clear();
/// Draws an alert over everything, the 3D battle included.
void setTopZOrder(std::string_view id);

/// The ids of the open alerts, oldest first.
std::vector<std::string> getAlertsTbl();
Screen* find(std::string_view id);
/// The generic alert on top; null when none is open.
Screen* newestGeneric();

} // namespace Alerts

/// Ready-made alerts.
namespace UIHelper {

/// Invites the player to the recharge screen. The text is markup, or else plain and centred.
void isGuideToRecharge(std::string text, bool centred = false);

} // namespace UIHelper
} // namespace sortie
