#pragma once

#include "app/data/PlayerBrief.h"

#include <array>
#include <map>
#include <set>

// Names and notices in these records are decoded already; show them as they are.
namespace sortie {

/// A guild as the finder, a search and the ranking show it.
struct GuildBrief {
    Int guildId = 0;
    std::string name;
    std::string notice;
    std::string image; ///< The badge.
    Int guildLv = 0;
    Int researchLv = 0;
    Int activeValue = 0;
    Int memberNum = 0;
    Int joinLevel = 0;
    Int joinVerify = 0; ///< A `UNION_JOIN_` mode.

    static GuildBrief from(const Value& record);
};

/// A member of the player's guild.
struct GuildMember : PlayerBrief {
    Int role = 0;
    Int activeValue = 0;

    static GuildMember from(const Value& record);
};

/// The player's own guild, as of the last `Union_GetInfo`.
struct GuildInfo : GuildBrief {
    bool isKnown = false; ///< No such reply has come yet while this is false.
    std::string managerName;
    std::vector<GuildMember> members;
    std::vector<PlayerBrief> requests;
    /// The server said in a text that applications wait, without listing them.
    bool hasUnlistedRequests = false;
    Int researchExp = 0;
    Int guildAcitveValueAll = 0;
    /// The journal: a JSON list, under one more layer of URL encoding.
    std::string log;

    /// Reads the result of `Union_GetInfo`, in which `name` and `managerName` are plain text.
    static GuildInfo from(const Value& result);
    void setRequests(const Value& listOrText);
};

/// One of the member's guild tasks.
struct GuildInstruct {
    Int star = 0;
    Int type = 0;
    Int state = 0; ///< The progress, or a `TaskState`.

    static GuildInstruct from(const Value& record);
};

/// The guild's boss of the day, and the damage done to it.
struct GuildBossInfo {
    Int bossId = 0;
    Int bossLv = 0;
    Int totalHarm = 0;

    static GuildBossInfo from(const Value& record);
};

/// What the whole guild has donated of one research material.
struct GuildResearchInfo {
    Int code = 0;
    Int lv = 0; ///< The research level whose row sets the thresholds.
    Int totalNum = 0;
    std::string maxUid; ///< The top donor.
    std::string maxName;
    Int maxNum = 0;
    Int updateTime = 0; ///< 0 when no update is due.

    static GuildResearchInfo from(const Value& record);
};

/// What the player has donated of one research material.
struct GuildDonation {
    Int num = 0;
    std::array<bool, 4> claimed{}; ///< `reward1` to `reward4`.

    static GuildDonation from(const Value& record);
};

/// One of the guild's sciences and its upgrade.
struct GuildScience {
    Int id = 0;
    Int lv = 0;
    bool isOpen = false;
    Int upgradeTime = 0; ///< When the running upgrade ends; 0 when none runs.

    static GuildScience from(const Value& record);
};

/// The `type` of an entry of the guild's journal.
enum GuildLogType {
    GUILD_LOG_TYPE_JOIN = 1,
    GUILD_LOG_TYPE_QUIT,
    GUILD_LOG_TYPE_KICK,
    GUILD_LOG_TYPE_JOIN_AGREE,
    GUILD_LOG_TYPE_JOIN_REFUSE,
    GUILD_LOG_TYPE_ROLE_RESET,
    GUILD_LOG_TYPE_DUNGEON_OPEN,
    GUILD_LOG_TYPE_DUNGEON_RESET,
    GUILD_LOG_TYPE_DUNGEON_PASS,
    GUILD_LOG_TYPE_NOTICE_RESET,
    GUILD_LOG_TYPE_ICON_RESET,
    GUILD_LOG_TYPE_NAME_RESET,
    GUILD_LOG_TYPE_JOIN_CONDITION_RESET,
    GUILD_LOG_TYPE_JOIN_LEVEL_RESET,
    GUILD_LOG_TYPE_TRANSFER,
    GUILD_LOG_TYPE_UPGRADE,
    GUILD_LOG_TYPE_RESEARCH_UPGRADE,
    GUILD_LOG_TYPE_CHANGE_LEADER,
};

/// The player's membership of a guild, and what the server last said about that guild.
struct UnionState {
    static constexpr Int UNION_ROLE_CHIEF = 1, UNION_ROLE_VICE = 2, UNION_ROLE_MEMBER = 3;
    static constexpr Int UNION_JOIN_INSTANT = 0, UNION_JOIN_VERIFY = 1, UNION_JOIN_REFUSE = 2;
    static constexpr Int UNION_JOIN_MAX_LV = 90;
    static constexpr Int GUILD_RECRUIT_FREE_MAX_NUM = 5;
    // Prices, in diamonds.
    static constexpr Int UNION_CREATE_COST = 500;
    static constexpr Int CHANGE_NAME_COST_DIAMOND = 500;
    static constexpr Int recruitDiamond = 100;
    /// The badge of a guild whose own has no row.
    static constexpr std::string_view UNION_DEFAULT_ICON = "Ubadge_16", UNION_DEFAULT_ICON_PATH = "UnionBadge";

    Int GUILD_UPGRADE_LV_MAX = 0;
    bool UNION_HAS_NEW_MESSAGE = false;
    /// Open tasks light the red dot only until the task screen has been visited.
    bool RedPoint_Instruct = true;

    // Membership
    Int guildId = 0; ///< 0 without a guild.
    Int guildRole = 0;
    std::string unionName;
    Int unionLv = 0; ///< 0 until the server has told it.
    std::vector<Int> askForGuildId;
    std::vector<GuildBrief> unionList;
    GuildInfo UnionGetInfoTbl;
    Int recruitFreeTimes = 0; ///< Used so far.

    // Currencies and the shop
    Int guildCoin = 0;
    Int guildWarCoin = 0;
    Int guildSciencePoint = 0;
    Value guildStoreBuyTimes;

    // Signing in
    bool guildIsSigned = false;
    Int guildSignStreakDays = 0;
    Int guildLastSignIndex = 1;     ///< The wheel's slot, counted from 1. It is the server's word: check the range.
    std::set<Int> guildSignRewards; ///< The streak days whose box is claimed.

    // Tasks and the boss
    std::map<Int, GuildInstruct> guildInstructs; ///< By `instructId`.
    Int guildInstructCompleteTimes = 0;
    Int guildBossFightTimes = 0; ///< Left today.
    GuildBossInfo guildBossInfo;

    // Research and science
    std::map<Int, GuildDonation> guildResearch; ///< By the material's item code.
    std::vector<GuildResearchInfo> guildResearchInfoList;
    std::map<Int, GuildScience> guildScience;
    Value warTeamList; ///< The player's guild-war teams, as the server sends them.
    Value upgradeList;
    Value newOpenList;

    // Each takes the server's field of that name.
    void setSignRewards(const Value& states);
    void setInstructs(const Value& instructs);
    void setResearch(const Value& donations);
    void setScience(const Value& sciences);
};
extern UnionState UnionData;

} // namespace sortie
