#pragma once

#include "app/data/Goods.h"
#include "app/db/Row.h"
#include "engine/core/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// Where a go button leads, and whether the player can go there now. The action explains itself when not.
struct GoTo {
    bool skipState = false;
    std::function<void()> skipFunc = {};
};

/// Routines that many screens and services share. Those that work on widgets are in TaskCodeHelpViews.h.
namespace TaskCodeHelp {

// ---- The application

/// True on the desktop.
bool isDevelop();
/// The alerts for the server states "log in again", "stopped" and "new version needed".
void showTryToLogin();
void showStopServerMsg(const Value& reply);
void showHotUpdateMsg();
/// Offers the recycling screen.
void gotoDecopose();
/// Hands the local notifications that are still due to the Android host.
void registNotificationService();

/// Starts the purchase of a recharge row or a server record like it. False when purchases are switched off.
bool recharge(const Value& payData);
bool recharge(Row row);
/// Pays with a voucher, through the development chain, or through the channel.
void createOrder(const Value& payData);
/// Whether `createOrder` spends a voucher of the bag instead of paying.
bool paysWithVoucher(const Value& payData);

/// Resolves a go-to text ("308" or "313,170807"). Absent without a text, or for a source that does not exist.
std::optional<GoTo> initSkipFunc(const Value& skipId);

/// Shows a web page over everything, with a close button.
void openProtocolPage(const std::string& url);
/// The same with agree and refuse buttons.
void checkPrivacy(const std::string& url, std::function<void(bool agreed)> onChoice);
/// Turns a landscape window upright.
void forceDirection();
/// Development builds: writes the names of all screens and state modules to "_G.txt".
void printGVariables();
/// Taps at random, endlessly.
void startMonkeyTest(bool on);

// ---- Values. Times are milliseconds, read on the local calendar.

bool isSameDay(Int time1, Int time2);

/// The time between two moments, split into calendar units.
struct TimeDifference {
    int sec = 0, min = 0, hour = 0, day = 0, month = 0, year = 0;
    bool operator==(const TimeDifference&) const = default;
};
TimeDifference timediff(Int later, Int earlier);
/// Calendar days from the first login to the last, both counted.
Int getRegistDays();

/// Shortens a number from ten thousand up, with one decimal: "125.0K".
std::string formatNum(Int number);
/// Where a value lies on a bar whose marks (value to percent) are not evenly spaced.
double getBarPercent(double value, const std::map<double, double>& breakpoints);

/// Reads "code,type,count"; what is missing reads as 0.
Goods getItemTable(std::string_view text);
/// Reads triples joined by ";". An empty text gives one empty entry; `Goods::parseList` gives none.
std::vector<Goods> getItemsList(std::string_view text);
/// The entries of a drop group, each split into code, type, count and weight.
std::vector<std::vector<std::string>> getDropGroupsItems(Int dropGroupId);
/// The JSON text of a record, with every value URL-decoded. Absent for an absent record.
std::optional<std::string> encodeTable(const Value& record);

// ---- Paths of 3D resources

std::string getPlaneTexPath(std::string_view name);
std::string getPlaneModelPath(std::string_view name);
std::string getMissileEffectPath(std::string_view name);
std::string getPlaneShadowTexPath(std::string_view name);
std::string getPlaneShadowModelPath(std::string_view name);
std::string getMissileGaoguangMatPath();
std::string getPlaneLightMatPath();

} // namespace TaskCodeHelp
} // namespace sortie
