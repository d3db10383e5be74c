/*
 * Takes an account from its first login to the edits of its profile. login refuses an account
 * without a role and sends a suggested name along; createRole then makes the role, and later
 * logins pass through describeSession, which lets the login hooks add to the reply and sends the
 * player. Names are reserved in the world's table, by game server and in url-encoded form;
 * createRole and changeName both go through claimName, which keeps that table in step with the
 * player's name.
 */
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"

#include <algorithm>
#include <array>

// Logging in, making a role, and what the profile screens change about it.
namespace sortie::sandbox {
namespace {

constexpr Int nameTaken = -2002;
constexpr Int nameNotAllowed = -2003;
constexpr Int unknownGiftCode = -2043;
constexpr Int usedGiftCode = -2044;
constexpr Int renamePrice = 100;
// Measured on the decoded name: room for 48 Latin letters, or for 16 characters that take three
// bytes each in UTF-8.
constexpr std::size_t longestName = 48; // bytes

constexpr Int woman = 1;
constexpr std::array portraits{1, 2, 3, 4, 12, 13, 14, 15};
// By camp; then the woman's names and the man's.
constexpr const char* givenNames[4][2][4] = {
    {{"Mei", "Lan", "Xiu", "Yun"}, {"Wei", "Jun", "Tao", "Feng"}},
    {{"Amy", "Grace", "Riley", "June"}, {"Jack", "Cole", "Wade", "Hank"}},
    {{"Anya", "Vera", "Lidia", "Katya"}, {"Ivan", "Yuri", "Oleg", "Pavel"}},
    {{"Elise", "Greta", "Ines", "Freya"}, {"Hugo", "Lars", "Marco", "Emil"}},
};
constexpr std::array callSigns{"Falcon", "Vector", "Zenith", "Cirrus", "Bolt",   "Nomad",  "Osprey", "Tracer",
                               "Aurora", "Saber",  "Merlin", "Rocket", "Zephyr", "Condor", "Halo",   "Mirage"};

constexpr std::pair<std::string_view, std::string_view> giftCodes[] = {
    {"WELCOME", "100001,1,200;100002,1,20000;120003,12,10"},
    {"REFUEL", "170016,17,2;170015,17,1"},
};

constexpr std::string_view announcement =
    "[color=255,214,102,120]Welcome to Sortie, Commander![/color][/br]"
    "Take the campaign sector by sector, grow your squadron in the hangar, and test it in the arena.[/br] [/br]"
    "[color=92,220,255,100]A practice server[/color][/br]"
    "It runs on your own machine: purchases cost nothing, and the other pilots are simulated.[/br] [/br]"
    "[color=92,220,255,100]Gifts for new commanders[/color][/br]"
    "Redeem the codes WELCOME and REFUEL in your profile.";

std::string randomName(Call& call, Int camp, Int sex) {
    // suggestName passes the camp straight from the request, so the clamp keeps the row inside the
    // table. A sex other than `woman` reads the man's names: Jack and Falcon give JackFalcon.
    const auto& names = givenNames[std::clamp(camp, NATION_CAMP::CHN, NATION_CAMP::EUR) - 1][sex == woman ? 0 : 1];
    return std::string(call.random.pick(names)) + call.random.pick(callSigns);
}

/// Checks the request's name and reserves it on this game server, in exchange for the role's old one.
std::string claimName(Call& call) {
    const std::string name = Codec::urlDecode(call["name"].toText());
    call.require(!Strings::trim(name).empty() && name.size() <= longestName, nameNotAllowed);
    const std::string encoded = Codec::urlEncode(name);
    Value& names = call.world.edit("names").edit(call.account.sid);
    // This comes before the old name is released, so asking for the name one already has is
    // refused as taken. The player's name is stored encoded too, which is why it serves as the key
    // to erase.
    call.require(!names.has(encoded), nameTaken);
    if (call.player.has("name")) names.erase(call.player["name"].toText());
    names.set(encoded, call.account.uid);
    return encoded;
}

void describeSession(Call& call) {
    call.player.set("lastLoadTime", call.now);
    call.reply.merge({{"serverTime", call.now},
                      {"session", call.random.between(1, MAX_INT)},
                      {"socketServerIp", "127.0.0.1"},
                      {"socketServerPort", call.server.options().socketPort},
                      {"report", Codec::urlEncode(announcement)},
                      {"isIOSCheck", false},
                      {"isCollectPerformances", false},
                      {"openContentList",
                       {{"cdKey", 1}, {"vipContact", 1}, {"oneYuan", 1}, {"weChat", 1}, {"recharge", 1}, {"qq", 1}}}});
    // The hooks run before the player is put into the reply, so what they change in it still
    // reaches the client.
    Registry::run(&Hooks::login, call);
    call.reply.set("player", call.player);
}

void login(Call& call) {
    if (!call.player) {
        const Int camp = call.random.between(NATION_CAMP::CHN, NATION_CAMP::EUR);
        call.refuse(
            ErrorCode::NO_ROLE,
            {{"sid", call.account.sid}, {"camp", camp}, {"sex", woman}, {"name", randomName(call, camp, woman)}});
    }
    // Reported before the reply is built, so that the player sent already shows its effects.
    // User_RefreshData goes straight to describeSession and counts no login.
    call.happened("login");
    describeSession(call);
}

void createRole(Call& call) {
    call.require(!call.player, ErrorCode::ROLE_EXISTS);
    const Int camp = call["camp"].toInt();
    const Int picture = call["picture"].toInt();
    call.require(camp >= NATION_CAMP::CHN && camp <= NATION_CAMP::EUR && std::ranges::count(portraits, picture) > 0);
    // claimName runs after the checks above, so a wrong camp or portrait leaves no name reserved.
    // There is no old name to release yet.
    call.createRole({{"name", claimName(call)}, {"camp", camp}, {"image", picture}});
    for (const char* field : {"lv", "vipLv", "diamond"}) call.reply.set(field, call.player[field]);
    call.reply.set("registTime", call.player["firstLoadTime"]);
}

void suggestName(Call& call) {
    call.reply.set("name", randomName(call, call["camp"].toInt(), call["sex"].toInt()));
}

void saveGuideStep(Call& call) {
    // Progress does not go back: with 12 saved, a request for 5 leaves 12.
    call.player.set("guideId", std::max(call["guideId"].toInt(), call.player["guideId"].toInt()));
    call.reply.set("guideId", call.player["guideId"]);
}

void changeName(Call& call) {
    call.player.set("name", claimName(call));
    spendCurrency(call, ATTR_CODE::DIAMOND, renamePrice);
    call.reply.set("name", call.player["name"]);
}

void changeHeadFrame(Call& call) {
    const Int chosen = call["id"].toInt();
    Value& frames = call.player.edit("headFrames");
    call.require(chosen == 0 || frames.has(chosen), notEnoughItems);
    // At most one frame ends up in use. A choice of 0 takes the frame off, which sets the owned
    // ones to 0.
    for (const auto& [id, frame] : frames.entries()) frames.edit(id.toInt()).set("isUse", id.toInt() == chosen ? 1 : 0);
    call.player.set("frame", chosen);
    call.reply.merge({{"frame", chosen}, {"headFrames", frames}});
}

void redeemGiftCode(Call& call) {
    // Entries of giftCodes must be in capitals, because the input is raised to them: "welcome"
    // finds WELCOME.
    const std::string code = Strings::upper(Strings::trim(call["exchangeCode"].toText()));
    const auto gift = std::ranges::find(giftCodes, code, [](const auto& entry) { return entry.first; });
    call.require(gift != std::end(giftCodes), unknownGiftCode);
    // add gives the new count: 1 at the first use, 2 at the second, which is refused.
    call.require(call.hidden.edit("giftCodes").add(code, 1) == 1, usedGiftCode);
    grant(call, Value(gift->second));
}

const Feature feature{"User",
                      {
                          {"User_Login", login, false},
                          {"User_CreateRole", createRole, false},
                          {"User_GetRandomName", suggestName, false},
                          {"User_RefreshData", describeSession},
                          {"Role_Guide", saveGuideStep},
                          {"Player_ChangeName", changeName},
                          {"Player_ChangeHeadFrame", changeHeadFrame},
                          {"CDkey_Get", redeemGiftCode},
                      }};

} // namespace
} // namespace sortie::sandbox
