#include "app/controller/UnionLog.h"

#include "app/lib/Text.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::UnionLog {
namespace {

constexpr Int firstType = 1, lastType = 18;
/// The sentence of log type n is the UI text of this number plus n.
constexpr Int sentenceTexts = 13100;
constexpr Int dayPattern = 13039;
/// A new notice is told with the notice itself, a longer text than the names of the other entries.
constexpr Int noticeWritten = 10;
constexpr std::size_t noticeParam = 1, noticeUnits = 160;

struct Entry {
    Int time = 0;
    Int type = 0;
    std::vector<Value> params;
};

std::vector<Entry> entriesOf(std::string_view log) {
    const Value list = Json::decode(Codec::urlDecode(log));
    std::vector<Entry> entries;
    if (!list.isList()) return entries;
    for (const Value& record : list) {
        Entry entry{record["time"].toInt(), record["type"].toInt()};
        for (const Value& param : record["params"]) {
            const bool isNotice = entry.type == noticeWritten && entry.params.size() == noticeParam;
            const std::string text = param.toText();
            entry.params.emplace_back(Markup::literal(
                isNotice ? PlayerText::shortened(PlayerText::line(text), noticeUnits) : PlayerText::name(text)));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string sentence(const Entry& entry) {
    if (entry.type < firstType || entry.type > lastType) return {};
    std::vector<Value> args{Time::format(entry.time, "%H:%M")};
    args.insert(args.end(), entry.params.begin(), entry.params.end());
    return L(sentenceTexts + entry.type, args);
}

} // namespace

std::string build(std::string_view log) {
    if (log.empty()) return {};
    std::vector<Entry> entries = entriesOf(log);
    // Newest first; a day's entries then stand together, and the days follow their first entries.
    std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::time);
    std::string text, day;
    for (const Entry& entry : entries) {
        const std::string key = Time::format(entry.time, "%Y-%m-%d");
        if (key != day) {
            if (!day.empty()) text += "[/br] [/br]";
            day = key;
            text += "   [color=190,243,29,110]┃[/color] [color=161,162,143,110] " +
                    Time::format(entry.time, L(dayPattern)) + "[/color][/br]";
        }
        if (std::string line = sentence(entry); !line.empty()) text += "      " + line;
    }
    if (!day.empty()) text += "[/br] [/br]";
    return text;
}

} // namespace sortie::UnionLog
