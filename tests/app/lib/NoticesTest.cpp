// Notices are named only by the constants of app/lib/Notices.h. This reads the client's sources and fails on a bare
// string where a notice is named, and on a notice that is sent and never heard or heard and never sent, unless it is
// listed below with the reason why it stays.

#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace sortie {
namespace {

enum Use { sent = 1, heard = 2, sentAndHeard = 3 };

/// Calls that name a notice, and which of their arguments do. Some are only such calls in one file, and `post` and
/// `listen` only on the stage's notices.
struct Namer {
    Use use;
    std::set<int> arguments = {0};
    std::string_view file = {};
    bool onNotices = false;
};

const std::map<std::string, Namer, std::less<>> namers = {
    {"UIPushNotice", {sent}},
    {"post", {sent, {0}, {}, true}},
    {"on", {heard}},
    {"refreshOn", {heard}},
    {"addNotice", {heard}},
    {"onNotice", {heard}},
    {"listen", {heard, {0}, {}, true}},
    {"listenInScene", {heard, {0}, {}, true}},
    // Functions that push the notice given.
    {"showChapterWin", {sent, {2}, "src/app/battle/BattleManagerEnd.cpp"}},
    {"showChapterLoss", {sent, {2}, "src/app/battle/BattleManagerEnd.cpp"}},
    {"noticeAndTip", {sent, {0}, "src/app/controller/ErrorController.cpp"}},
    {"deliver", {sent, {1}, "src/app/controller/ChatController.cpp"}},
    {"pushing", {sent, {0}, "src/app/view/Friends/Friends.cpp"}},
    {"finish", {sent, {0}, "src/app/view/PlaneCross/PlaneCross.cpp"}},
    {"finishWithUnit", {sent, {0}, "src/app/view/PlaneCross/PlaneCross.cpp"}},
    // A shop page refreshes on the first after each purchase, which it pushes; the second is pushed when it was a
    // tactic that was bought.
    {"OfferShop", {sentAndHeard, {1, 2}}},
};

/// Tables and fields that hold notices, which the code that reads them sends or hears.
const std::map<std::string, Use, std::less<>> holders = {
    // The shops push a purchase's notice, and the shop page that made it refreshes on it.
    {"PROTOCOLS", sentAndHeard},
    // The main city refreshes an activity's icon on its notice.
    {"iconByNotice", heard},
    // A refill dialog and the tactics hub redraw on it and push it after their own purchase.
    {"refreshNotice", sentAndHeard},
};

/// Notices pushed that nothing in this client hears, with the reason each stays.
const std::map<std::string, std::string, std::less<>> heardByNobody = {
    // The game tells of these as it always has, for listeners that this client has no screen for.
    {"ACTIVITY_FIGHT_WIN_SUCCESS", "the resource war's win screen, on filling"},
    {"APP_ENTER_BACKGROUND_EVENT", "the app going to the background, under the game's own name"},
    {"AUTO_FIGHT_END", "a refusal that ends the campaign's auto-fight"},
    {"CHAPTER_ELITE_LOSE", "a lost elite stage; its win is heard"},
    {"CHAPTER_INSTANCE_LOSE", "a lost campaign stage; its win is heard"},
    {"OILFIELD_TOWER_RESET_TIMES_CHANGE", "the tower's resets bought"},
    {"PLANE3D_TOUCH_BEGAN_OLD", "a drag of the 3D plane beginning; its end is heard"},
    {"PLANE_UAV_REFRESH", "a UAV taken off a plane"},
    {"RAIDERWIN_CLOSE", "the raid result closing"},
    {"RUNE_COMPOSE_SUCCES", "runes merged, spelt as the game has it"},
    {"SPYACTION_CHALLENGE_TIMES_CHANGE", "the spy tower's challenges changed"},
    {"USE_OIL_UPDATE_BUTTON_STATE", "the oil window closing"},
    {"USE_SPY_SUCCESS", "a spy item used"},
    // The bag's and the planes' records tell of each change; the screens read them when they open or redraw.
    {"CONSUME_AN_ITEM_OF_CURRENT_BAG", "an item used up"},
    {"REFRESH_BAG_MAIN", "a plane or piece of equipment counted anew"},
    {"REFRESH_EQUIP_FRAGMENT", "an equipment fragment counted anew"},
    {"REMOVE_GOODS_FROM_CURRENT_BAG_SUCCESS", "goods taken out of the bag"},
    {"UPDATE_GOODS_OF_CURRENT_BAG", "goods put in the bag"},
    {"REFRESH_PLANE_FLUSH_DATA", "a plane's fields changed"},
    // Replies that push whatever their feedback, for buttons that the screens enable in their own callbacks.
    {"PLANE_RESET_BUTTON_STATE", "the plane's level and reform replies"},
    {"RAIDER_COMPOSE_RESET_BUTTON_STATE", "a refused raid compose"},
    {"UNION_UPGRADE_RESET_BUTTON_STATE", "the guild's upgrade"},
    // Replies that push their content, which the screen that asked takes from its callback instead.
    {"EQUIP_POLIST_SUCCESS", "the equipment polish"},
    {"REWARD_MAIL_SUCCESS", "a mail's reward taken"},
    {"GOT_HALFMONTHGIFT_SUCCESS", "a half-month gift claimed"},
    {"GOT_SERVERGIFT_SUCCESS", "a server gift claimed"},
    // The level-up popup closing and leaving; the main city hears UPDATE_PLAYER_LV.
    {"LEVEL_UP", "the popup closing"},
    {"REFRESH_BUILDING_LOCK", "the popup leaving"},
    // Replies to messages that nothing in this client sends.
    {"BAG_EXT_SUCCESS", "the bag extension"},
    {"WORLDBOSS_STORE_REFRESH_SUCCESS", "the boss shop's refresh"},
    // A pick of components for the bag, whose screen does not open the picker.
    {"FITTINGCHOOSE_COMPONENT_SUCCESS_BAG", "the bag's pick"},
};

/// Notices heard that nothing in this client pushes, with the reason each stays.
const std::map<std::string, std::string, std::less<>> sentByNobody = {
    // Listeners that the game has, for senders to come.
    {"FOURTH_DAY_REWARD", "the main city's day-4 icon refreshes on it, as the other day icons do on theirs"},
    {"HOMECITY_REFRESHUI", "the main city redraws on it"},
    {"REFRESH_MASTER", "the strengthen master recomputes its levels on it"},
};

/// Notices named in the header that nothing sends or hears.
const std::map<std::string, std::string, std::less<>> namedOnly = {
    {"MILITARY_BASE_FIGHT_FINISH", "one of the military base's own names, which the game's texts use"},
    {"VISIT_FRIEND_MILITARY_BASE", "one of the military base's own names, which the game's texts use"},
};

bool isWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The text with its comments blanked out, line breaks and string literals kept.
std::string withoutComments(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\'' && i > 0 && std::isxdigit(static_cast<unsigned char>(out[i - 1]))) continue; // 86'400
        if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i];
            if (quote == '"' && i > 0 && out[i - 1] == 'R' && (i == 1 || !isWord(out[i - 2]))) {
                const size_t open = out.find('(', i);
                const std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
                i = out.find(close, open) + close.size() - 1;
                continue;
            }
            for (++i; i < out.size() && out[i] != quote; ++i)
                if (out[i] == '\\') ++i;
        } else if (out.compare(i, 2, "//") == 0) {
            for (; i < out.size() && out[i] != '\n'; ++i) out[i] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

/// The word that ends just before `end`, past spaces and the characters given.
std::string wordBefore(const std::string& text, size_t end, std::string_view skipped = " \t\n") {
    while (end > 0 && skipped.find(text[end - 1]) != std::string_view::npos) --end;
    size_t start = end;
    while (start > 0 && isWord(text[start - 1])) --start;
    return text.substr(start, end - start);
}

struct Finding {
    std::string where, what;
};

/// Where each notice is sent and heard, read from the sources.
struct Uses {
    std::map<std::string, std::string> constants; // "Notice::X" or "UIEvent::Y" to the notice's name
    std::map<std::string, int> use;               // each name to its `Use`s
    std::vector<Finding> problems;

    void readHeader(const std::string& text) {
        const std::regex named(R"re(std::string_view (\w+) = "([^"]*)";)re"),
            alias(R"(std::string_view (\w+) = Notice::(\w+);)");
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            constants["Notice::" + (*it)[1].str()] = (*it)[2];
            use.try_emplace((*it)[2], 0);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), alias), end; it != end; ++it)
            constants["UIEvent::" + (*it)[1].str()] = constants["Notice::" + (*it)[2].str()];
    }

    void readSource(const std::string& file, const std::string& original) {
        const std::string text = withoutComments(original);
        struct Frame {
            char open;
            std::string word;
            int argument = 0;
            size_t at;
        };
        std::vector<Frame> frames;
        std::map<size_t, size_t> closing; // from the `(` of a `for` to its `)`
        const auto lineOf = [&](size_t at) {
            return fmt::format("{}:{}", file, 1 + std::count(text.begin(), text.begin() + at, '\n'));
        };
        // The namer whose call opens at `open`, if it is one.
        const auto namerAt = [&](size_t open) -> const Namer* {
            const std::string word = wordBefore(text, open);
            const auto namer = namers.find(word);
            if (namer == namers.end()) return nullptr;
            if (!namer->second.file.empty() && namer->second.file != file) return nullptr;
            const size_t start = text.rfind(word, open);
            const std::string_view before = std::string_view(text).substr(0, start);
            if (namer->second.onNotices && !before.ends_with("notices().") && !before.ends_with("notices."))
                return nullptr;
            return &namer->second;
        };
        // What the code at the place read does with the notice named there, if it names one.
        const auto useAt = [&]() -> std::optional<Use> {
            for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
                if (frame->open == '{' && frame->word.empty()) continue;
                if (frame->open != '(') break;
                if (frame->word == "for") {
                    // The list of a loop whose body names a notice by the loop's variable.
                    const size_t header = closing.contains(frame->at) ? closing[frame->at] : std::string::npos;
                    if (header == std::string::npos) return std::nullopt;
                    const size_t call = text.find('(', header + 1);
                    const Namer* namer = namerAt(call);
                    return namer ? std::optional(namer->use) : std::nullopt;
                }
                const Namer* namer = namerAt(frame->at);
                if (namer && namer->arguments.contains(frame->argument)) return namer->use;
                return std::nullopt;
            }
            return std::nullopt;
        };
        // The matching `)` of each `for (`, found first since a loop's list is read before its body.
        for (size_t i = text.find("for ("); i != std::string::npos; i = text.find("for (", i + 1)) {
            if (i > 0 && isWord(text[i - 1])) continue;
            int depth = 0;
            for (size_t j = i + 4; j < text.size(); ++j) {
                if (text[j] == '(') ++depth;
                if (text[j] == ')' && --depth == 0) {
                    closing[i + 4] = j;
                    break;
                }
            }
        }
        static const std::regex constant(R"(^(Notice|UIEvent)::\w+)");
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                const size_t end = text.find('"', i + 1);
                if (useAt())
                    problems.push_back({lineOf(i), "a notice is named by a bare string " + text.substr(i, end - i + 1) +
                                                       "; name it by its constant in app/lib/Notices.h"});
                while (text[i + 1] != '"') i += text[i + 1] == '\\' ? 2 : 1;
                ++i;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
                for (++i; text[i] != '\''; ++i)
                    if (text[i] == '\\') ++i;
            } else if (c == '(' || c == '{' || c == '[') {
                frames.push_back({c, c == '[' ? "" : wordBefore(text, i, c == '{' ? " \t\n=[]" : " \t\n"), 0, i});
            } else if (c == ')' || c == '}' || c == ']') {
                if (!frames.empty()) frames.pop_back();
            } else if (c == ',' && !frames.empty()) {
                ++frames.back().argument;
            } else if ((c == 'N' || c == 'U') && (i == 0 || (!isWord(text[i - 1]) && text[i - 1] != ':'))) {
                std::smatch found;
                const std::string rest = text.substr(i, 80);
                if (!std::regex_search(rest, found, constant)) continue;
                const std::string name = found.str();
                i += name.size() - 1;
                if (!constants.contains(name)) continue;
                std::optional<Use> how = useAt();
                if (!how) {
                    for (auto frame = frames.rbegin(); frame != frames.rend() && !how; ++frame)
                        if (const auto holder = holders.find(frame->word); holder != holders.end())
                            how = holder->second;
                    const auto holder = holders.find(wordBefore(text, i - name.size() + 1, " \t\n="));
                    if (!how && holder != holders.end()) how = holder->second;
                }
                if (how)
                    use[constants[name]] |= *how;
                else
                    problems.push_back({lineOf(i), name + " is neither sent nor heard here: name what carries it in " +
                                                       "the lists of tests/app/lib/NoticesTest.cpp"});
            }
        }
    }
};

Uses readClient(const std::filesystem::path& root) {
    Uses uses;
    const std::filesystem::path header = root / "src/app/lib/Notices.h";
    uses.readHeader(*Files::readPath(header.string()));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const auto extension = entry.path().extension();
        if (entry.path() == header || (extension != ".cpp" && extension != ".h")) continue;
        uses.readSource(entry.path().lexically_relative(root).string(), *Files::readPath(entry.path().string()));
    }
    return uses;
}

const std::filesystem::path root = std::filesystem::path(Files::programFolder()) / "../..";

TEST(Notices, EachIsNamedByItsConstantAndIsBothSentAndHeard) {
    const Uses uses = readClient(root);
    ASSERT_GT(uses.use.size(), 200u) << "the header of notices was not read";
    for (const Finding& problem : uses.problems) ADD_FAILURE() << problem.where << ": " << problem.what;
    for (const auto& [name, use] : uses.use) {
        const bool pardoned =
            (use == sent && heardByNobody.contains(name)) || (use == heard && sentByNobody.contains(name));
        if (use == 0 && !namedOnly.contains(name))
            ADD_FAILURE() << name << " is in app/lib/Notices.h but nothing sends or hears it";
        if (use == sent && !pardoned) ADD_FAILURE() << name << " is sent but nothing hears it";
        if (use == heard && !pardoned) ADD_FAILURE() << name << " is heard but nothing sends it";
    }
    for (const auto& [name, why] : heardByNobody)
        EXPECT_EQ(uses.use.contains(name) ? uses.use.at(name) : 0, sent)
            << name << " is listed as heard by nobody, which is no longer so: take it off the list";
    for (const auto& [name, why] : sentByNobody)
        EXPECT_EQ(uses.use.contains(name) ? uses.use.at(name) : 0, heard)
            << name << " is listed as sent by nobody, which is no longer so: take it off the list";
    for (const auto& [name, why] : namedOnly)
        EXPECT_EQ(uses.use.contains(name) ? uses.use.at(name) : -1, 0)
            << name << " is listed as named only, which is no longer so: take it off the list";
}

} // namespace
} // namespace sortie
