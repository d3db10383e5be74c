/*
 * Builds resource paths and effect names from names, grades and codes. Builders that take a name
 * hand a fixed prefix, the name and an ending to path, which joins them and refuses a result that
 * leaves the resource folders. Builders that take a code use pick to choose from a list of
 * consecutive codes, or numbered to put a number within a range into a file name; some pass the
 * picked piece on to path. Nothing is kept between calls, so their order does not matter.
 */
#include "app/lib/Asset.h"

#include "app/data/Codes.h"
#include "app/sdk/Config.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include <fmt/format.h>

namespace sortie::Asset {
namespace {

// Takes a copy so that backslashes can be turned into slashes and count as separators too.
bool leavesResourceFolders(std::string path) {
    std::ranges::replace(path, '\\', '/');
    // The added slashes let one search find a ".." segment at the start, middle or end: "../a"
    // becomes "/../a/" and is caught, while "a..b/c" is let through because its dots are part of a
    // name.
    return path.starts_with('/') || ("/" + path + "/").find("/../") != std::string::npos;
}

/// The choice for a code, where the first choice belongs to the code `first`.
std::string pick(Int code, Int first, std::initializer_list<const char*> choices, const char* otherwise = "") {
    // With first 3 and four choices, codes 3 to 6 are accepted and 6 takes the last choice, at
    // index 3. Adding a choice to a list therefore extends the range by itself.
    if (code < first || code >= first + std::ssize(choices)) return otherwise;
    return choices.begin()[code - first];
}

// Accepts 1 to last: 4 of 6 with "ui/icon/dice_" gives "ui/icon/dice_4.png", while 0 and 7 give an
// empty string.
std::string numbered(Int number, Int last, std::string_view prefix, std::string_view suffix = ".png") {
    return number >= 1 && number <= last ? path(prefix, number, suffix) : std::string();
}

} // namespace

std::string path(std::string_view prefix, const Value& name, std::string_view suffix) {
    std::string joined = std::string(prefix).append(name.toText()).append(suffix);
    // The joined text is tested, not the name alone, so a ".." that forms where prefix, name and
    // ending meet is found as well.
    return leavesResourceFolders(joined) ? std::string() : joined;
}

// The frame name must carry its own ending, since none is added.
std::string cityFrame(const Value& frame) {
    return path("ui/City/", frame, "");
}

std::string getLayoutPath(const Value& name) {
    return path("layouts/", name, ".xml");
}

std::string getCommonImg(const Value& name) {
    return path("ui/Common/", name);
}

std::string getIcon(const Value& name) {
    return path("ui/icon/", name);
}

std::string getUnlockIcon(const Value& name) {
    return path("ui/icon/", name);
}

std::string getChargeIcon(const Value& picture) {
    return path("ui/icon/", picture);
}

std::string getHeadFrame(const Value& picture) {
    return path("ui/icon/", picture);
}

std::string getFontImg(const Value& name) {
    return path("ui/fonts/", name);
}

std::string getFontImgWithoutExtension(const Value& fileName) {
    return path("ui/fonts/", fileName, "");
}

std::string getItemIcon(const Value& picture) {
    return path("item/", picture);
}

std::string getItem84Icon(const Value& picture) {
    return path("item84/", picture);
}

// Same folder as getItemIcon, but the file name must already include its ending.
std::string getResourceWarIcon(const Value& fileName) {
    return path("item/", fileName, "");
}

std::string getEquipImg(const Value& picture) {
    return path("equip/", picture);
}

std::string getPlaneIconTop(const Value& picture) {
    return path("planeIconTop/", picture);
}

// A prefix may end inside the file name: picture 12 gives "Ability/Ability108_12.png".
std::string getAbilityIcon(const Value& picture) {
    return path("Ability/Ability108_", picture);
}

std::string getAbilityRoundIcon(const Value& picture) {
    return path("ui/VS3/Ability_", picture);
}

std::string getBuffType(const Value& icon) {
    return path("skill/", icon);
}

std::string getSkillIcon(const Value& name) {
    return path(skillPath, name);
}

std::string getSpeedImg(const Value& speed) {
    return path("ui/VS3/x", speed);
}

std::string getRoleHead(const Value& image) {
    return path("ui/Avatar/AvatarHead", image);
}

std::string getRolePhoto(const Value& image) {
    return path("ui/Avatar/Avatar", image);
}

std::string getRoleBust(const Value& image) {
    return path("ui/Avatar/Choose_Avatar", image);
}

std::string getRoleFlag(const Value& camp) {
    return path("ui/icon/ChoosePerson_", camp);
}

std::string getServerStateImg(const Value& state) {
    return path("ui/icon/server", state);
}

std::string getWinLoseFlag(const Value& result) {
    return path("ui/fonts/flag", result);
}

// The fixed "_1" belongs to the ending: rank 3 gives "ui/icon/rank3_1.png".
std::string getRankImg(const Value& rank) {
    return path("ui/icon/rank", rank, "_1.png");
}

// Gives the same picture as getArenaWorldWarImg for the same group.
std::string getRankUpImg(const Value& group) {
    return path("ui/icon/Icon_ArenaWorldWar", group);
}

std::string getArenaWorldWarImg(const Value& group) {
    return path("ui/icon/Icon_ArenaWorldWar", group);
}

std::string getAirline(const Value& number) {
    return path("ui/icon/Airline_", number);
}

std::string getMunitionCampImage(const Value& camp) {
    return path("ui/icon/Flag_", camp);
}

std::string getBlackTechImg(const Value& grade) {
    return path("ui/Act/BlackTech", grade);
}

std::string getActImg(const Value& name) {
    return path("ui/Act/", name);
}

std::string getFundNum(const Value& digit) {
    return path("ui/Act/fund_N", digit);
}

std::string getActBgImg(const Value& name) {
    return path("ui/BGback/", name);
}

std::string getPlaneBg(const Value& letter) {
    return path("ui/BGback/bgGet", letter, ".jpg");
}

std::string getAirport(const Value& fileName) {
    return path("home_city/jichang/", fileName, "");
}

// Camp and sex are joined first because path takes a single name: "cn" and "W" give
// "ui/BGback/common_cnW.jpg".
std::string getBgCountry(std::string_view camp, std::string_view sex) {
    return path("ui/BGback/common_", std::string(camp).append(sex), ".jpg");
}

std::string getBoxImg(Int number, std::string_view state) {
    return path("ui/icon/box_", std::to_string(number).append(state));
}

// The selected picture differs by an "s" before the ending: icon 4 gives "icon_system4s.png"
// instead of "icon_system4.png".
std::string getNoticeIconImg(const Value& icon, bool isSelected) {
    return path("ui/icon/icon_system", icon, isSelected ? "s.png" : ".png");
}

std::string getNameBoardTypeImg(bool isMain) {
    return isMain ? "ui/VS3/planemain1_1.png" : "ui/VS3/planemain1_2.png";
}

// Keeps the part between the first slash and the next, or the end, and drops the folder:
// "city/shop" gives "shop.png". Without a slash the result is empty.
std::string getMainCityIcon2(std::string_view iconPath) {
    const std::size_t slash = iconPath.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view rest = iconPath.substr(slash + 1);
    return path("", std::string(rest.substr(0, rest.find('/'))));
}

std::string getChapterStarImg(Int mapType) {
    return pick(mapType, 0, {"ui/icon/RankStarWhite.png", "ui/icon/RankStar.png"});
}

// The kind chooses the name and the lit count the ending: "chapterElite" with 0 gives
// "ui/Common/StarGray.png". Counts other than 0 share one picture, and an unknown kind gives an
// empty string.
std::string getStarImg(std::string_view kind, Int lit) {
    const char* ending = lit == 0 ? "Gray.png" : ".png";
    if (kind == "chapterNormal") return path("ui/Common/", "StarWhite", ending);
    if (kind == "chapterElite") return path("ui/Common/", "Star", ending);
    return {};
}

std::string getNormalWaveIcon(std::optional<Int> wave) {
    if (!wave) return "ui/icon/IconPVE1_3.png";
    // Multiples of three come first, then wave 10: 9 gives IconPVE1_1, 10 gives IconPVE1_2 and 11
    // the plain IconPVE1. Wave 0 counts as a multiple of three, unlike a missing wave, which was
    // handled above.
    if (*wave % 3 == 0) return "ui/icon/IconPVE1_1.png";
    return *wave == 10 ? "ui/icon/IconPVE1_2.png" : "ui/icon/IconPVE1.png";
}

std::string getPlaneFlag(Int nation) {
    return pick(nation, 1,
                {"ui/icon/FlagPlane_China.png", "ui/icon/FlagPlane_America.png", "ui/icon/FlagPlane_Union.png",
                 "ui/icon/FlagPlane_EU.png"});
}

// The grade gives only the number in the file name: a fragment of grade 3 is
// "ui/Cell/imgpSP_38.png". Grades outside 1 to 6 use the "E" picture.
std::string getPlaneBkgIconByGrade(Int grade, bool isFragment) {
    return path(isFragment ? "ui/Cell/imgpSP_" : "ui/Cell/imgp_",
                pick(grade, 1, {"36", "37", "38", "39", "40", "41"}, "E"));
}

// Grade 6 breaks the plain numbering with "41_1", and grades outside 1 to 6, including the default
// 0, give "ui/Cell/img_36E.png".
std::string getItemBgByQuality(Int grade) {
    return path("ui/Cell/img_", pick(grade, 1, {"36", "37", "38", "39", "40", "41_1"}, "36E"));
}

// The default grade 0 picks an empty piece, which leaves the bare "ui/Cell/RoundR.png".
std::string getRuneQualityImgByGrade(Int grade) {
    return path("ui/Cell/RoundR", pick(grade, 1, {"_W", "_G", "_B", "_P", "_Y", "_R"}));
}

std::string getFragBgByQuality(Int grade) {
    return pick(grade, 3,
                {"ui/Cell/Round_B.png", "ui/Cell/Round_P.png", "ui/Cell/Round_Y.png", "ui/Cell/Round_Red.png"});
}

std::string getItemGrade(Int grade) {
    return numbered(grade, 6, "ui/fonts/quality");
}

std::string getRuneImg(Int kind, Int state) {
    const std::string ending = pick(state, 1, {".png", "S.png", "G.png"});
    // An empty ending means an unknown state, as the known ones have an ending of their own.
    // Without this check numbered would return a path with no extension. Kind 2 in state 3 gives
    // "Rune/IconRune2G.png".
    return ending.empty() ? ending : numbered(kind, 4, "Rune/IconRune", ending);
}

// Level 0 has a picture named differently from the numbered ones for levels 1 to 3, so it is
// handled apart.
std::string getUAVBuffImg(Int level) {
    return level == 0 ? "ui/Common/BG_UAV.png" : numbered(level, 3, "ui/Common/BG_UAVlv");
}

std::string getCardOrbitBoxImg(bool isGolden) {
    return isGolden ? "ui/icon/icon_cardG.png" : "ui/icon/icon_cardS.png";
}

std::string getDiceImg(Int face) {
    return numbered(face, 6, "ui/icon/dice_");
}

// Types 1 and 2 show item pictures; 3 to 8 have pictures of their own.
std::string getGuildInstructImg(Int type) {
    return pick(type, 1,
                {"item/100001.png", "item/100002.png", "ui/icon/union_planeY.png", "ui/icon/union_planeR.png",
                 "ui/icon/union_planeCN.png", "ui/icon/union_planeRUS.png", "ui/icon/union_planeUSA.png",
                 "ui/icon/union_planeEU.png"});
}

// Sky types start at 2 but the maps at 1, so type 2 gives "map/VS_map1.png" and type 7
// "map/VS_map6.png".
std::string getBattleMap(Int skyType) {
    return path("map/VS_map", pick(skyType, 2, {"1", "2", "3", "4", "5", "6"}));
}

std::string getBloodBg(Int targetType) {
    return targetType == 1 ? "ui/VS3/bloodbg1_1.png" : "ui/VS3/bloodbg1_2.png";
}

// Target type 1 takes the main board and any other value the second one, the same split as in
// getBloodBg.
std::string getTypeBg(Int targetType) {
    return getNameBoardTypeImg(targetType == 1);
}

std::string getMoneyIconByType(Int buyWay) {
    // Real money is settled before currencyOfBuyWay is asked, and its picture depends on the
    // configured language.
    if (buyWay == BUY_WAY_REALMONEY)
        return Config.LANGUAGE == "cn" ? "ui/Common/HUDItemRMB.png" : "ui/Common/HUDItemUSD.png";
    const std::optional<Goods> currency = currencyOfBuyWay(buyWay);
    // A buy way without a currency has no icon, and the optional must not be read below in that
    // case.
    if (!currency) return "";
    if (currency->code == ATTR_CODE::DIAMOND) return "ui/Common/HUDItemDiom.png";
    if (currency->code == ATTR_CODE::GOLD) return "ui/Common/HUDItemGold.png";
    // Every other price is paid in an item of the bag, which is drawn by its code.
    return fmt::format("item84/{}.png", currency->code);
}

std::string getFanShangImg(Int grade) {
    return pick(grade, 3, {"fanshang1_1", "fanshang1_2", "fanshang1_3"});
}

// The name without a colour belongs to the middle grade, 4; in getMianSiImg it belongs to grade 5.
std::string getFenShangImg(Int grade) {
    return pick(grade, 3, {"fangyu_blue", "fangyu", "fangyu_yellow"});
}

std::string getFenShangShanDianImg(Int grade) {
    return pick(grade, 3, {"fangyu_shandian_blue", "fangyu_shandian", "fangyu_shandian_yellow"});
}

std::string getMianSiImg(Int grade) {
    return pick(grade, 3, {"miansi1_blue", "miansi1_red", "miansi1"});
}

std::string getHuDun1Img(Int grade) {
    return pick(grade, 3, {"hundun1_1", "hundun1_2", "hundun1_3"});
}

std::string getHuDun2Img(Int grade) {
    return pick(grade, 3, {"hundun2_1", "hundun2_2", "hundun2_3"});
}

std::string getJiGuangPuName(Int skillSubtype) {
    // A switch and not pick, because the subtypes have gaps: 2, 7 and 8 have no name here and give
    // an empty string.
    switch (skillSubtype) {
    case 1: return "shuban_effect01";
    case 3: return "shuban_effect03";
    case 4: return "shuban_effect04";
    case 5: return "shuban_shanxing_blue";
    case 6: return "shuban_shanxing_red";
    case 9: return "shuban_effect09";
    default: return {};
    }
}

} // namespace sortie::Asset
