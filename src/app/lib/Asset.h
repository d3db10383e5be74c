#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

/// Turns picture names, grades and codes into the paths of shipped resources; it never checks that a file exists.
/// A name may be a text or a number. A builder gives the empty path, which loads nothing, for a code outside its
/// table and for a name that would lead out of the resource folders.
namespace sortie::Asset {

inline constexpr char BLOOD_BILLBOARD[] = "skill/img_blood.png";
inline constexpr char MAIL_OPEN[] = "ui/icon/ItemMailOpen.png";
inline constexpr char MAIL_OPEN_GM[] = "ui/icon/ItemMailOpen_Vip.png";
inline constexpr char MAIL_UNOPEN[] = "ui/icon/ItemMail.png";
inline constexpr char MAIL_UNOPEN_GM[] = "ui/icon/ItemMail_Vip.png";
inline constexpr char BT_CHOOSE[] = "ui/BT/BtChoose.png";
inline constexpr char BT_CHOOSED[] = "ui/BT/BtChooseS.png";
inline constexpr char BT_CLOSED[] = "ui/BT/webView_close.png";
inline constexpr char BT_ADD[] = "ui/icon/BtAdd2.png";
inline constexpr char PLANE_UPSTAR_COMPOSE_IMG[] = "ui/icon/BtAdd3.png";
inline constexpr char LINE_OIL[] = "ui/Common/line_oil.png";
inline constexpr char ARROW_GREEN[] = "ui/Arrow/Arrow4.png";
inline constexpr char ARROW_YELLOW[] = "ui/Arrow/Arrow4Y.png";
inline constexpr char ARROW_GRAY[] = "ui/Arrow/Arrow4G.png";
inline constexpr char BG_EMPTY[] = "ui/Common/bg_empty.png";
inline constexpr char BTN_LOCK[] = "bt_lock.png";  ///< A sprite-sheet frame.
inline constexpr char REDPOINT[] = "RedPoint.png"; ///< A sprite-sheet frame.
inline constexpr char REDREWARD[] = "ui/icon/RedPointReward.png";
inline constexpr char skillPath[] = "ui/VS3/skill/";

/// Joins folder, name and ending. Names also come from the server, so a ".." segment gives the empty path.
std::string path(std::string_view prefix, const Value& name, std::string_view suffix = ".png");

/// The file of a frame of the main-city sheet, for use whether or not that sheet is loaded.
std::string cityFrame(const Value& frame);

std::string getLayoutPath(const Value& name);
std::string getCommonImg(const Value& name);
std::string getIcon(const Value& name);
std::string getUnlockIcon(const Value& name);
std::string getChargeIcon(const Value& picture);
std::string getHeadFrame(const Value& picture);
std::string getFontImg(const Value& name);
std::string getFontImgWithoutExtension(const Value& fileName);
std::string getItemIcon(const Value& picture);
std::string getItem84Icon(const Value& picture);
std::string getResourceWarIcon(const Value& fileName);
std::string getEquipImg(const Value& picture);
std::string getPlaneIconTop(const Value& picture);
std::string getAbilityIcon(const Value& picture);
std::string getAbilityRoundIcon(const Value& picture);
std::string getBuffType(const Value& icon);
std::string getSkillIcon(const Value& name);
std::string getSpeedImg(const Value& speed);
std::string getRoleHead(const Value& image);
std::string getRolePhoto(const Value& image);
std::string getRoleBust(const Value& image);
std::string getRoleFlag(const Value& camp); ///< "CN", "USA", "RUS" or "EU"
std::string getServerStateImg(const Value& state);
std::string getWinLoseFlag(const Value& result); ///< "win" or "lose"
std::string getRankImg(const Value& rank);
std::string getRankUpImg(const Value& group);
std::string getArenaWorldWarImg(const Value& group);
std::string getAirline(const Value& number);
std::string getMunitionCampImage(const Value& camp);
std::string getBlackTechImg(const Value& grade);
std::string getActImg(const Value& name);
std::string getFundNum(const Value& digit);
std::string getActBgImg(const Value& name);
std::string getPlaneBg(const Value& letter);
std::string getAirport(const Value& fileName);
/// Camp "cn", "usa", "rus" or "eu"; sex "W" or "M".
std::string getBgCountry(std::string_view camp, std::string_view sex);
/// State "N", "S" or "O".
std::string getBoxImg(Int number, std::string_view state);
std::string getNoticeIconImg(const Value& icon, bool isSelected = false);
std::string getNameBoardTypeImg(bool isMain);
/// The sprite-sheet frame of a "folder/name" of the main-city icon table.
std::string getMainCityIcon2(std::string_view iconPath);

// Chosen by a code
std::string getChapterStarImg(Int mapType);
/// Kind "chapterNormal" or "chapterElite"; only 0 is not lit.
std::string getStarImg(std::string_view kind, Int lit = 1);
std::string getNormalWaveIcon(std::optional<Int> wave = std::nullopt);
std::string getPlaneFlag(Int nation);
std::string getPlaneBkgIconByGrade(Int grade, bool isFragment = false);
std::string getItemBgByQuality(Int grade = 0);
std::string getRuneQualityImgByGrade(Int grade = 0);
/// Fragments of grades 1 and 2 have no frame.
std::string getFragBgByQuality(Int grade);
std::string getItemGrade(Int grade);
/// State 1 plain, 2 selected, 3 grey.
std::string getRuneImg(Int kind, Int state);
std::string getUAVBuffImg(Int level);
std::string getCardOrbitBoxImg(bool isGolden);
std::string getDiceImg(Int face);
std::string getGuildInstructImg(Int type);
std::string getBattleMap(Int skyType);
std::string getBloodBg(Int targetType);
std::string getTypeBg(Int targetType);
/// The currency icon of a shop's buy way.
std::string getMoneyIconByType(Int buyWay);

// Names of the frame animations in `skillPath`, for buff grades 3 to 5
std::string getFanShangImg(Int grade);
std::string getFenShangImg(Int grade);
std::string getFenShangShanDianImg(Int grade);
std::string getMianSiImg(Int grade);
std::string getHuDun1Img(Int grade);
std::string getHuDun2Img(Int grade);

/// The name of the laser particle effect of a skill subtype.
std::string getJiGuangPuName(Int skillSubtype);

} // namespace sortie::Asset
