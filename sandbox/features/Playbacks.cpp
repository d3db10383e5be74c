#include "sandbox/features/Playbacks.h"

#include "engine/core/Json.h"

namespace sortie::sandbox {

namespace {
constexpr std::size_t playbacksKept = 30;
}

// A report is kept as its text: the role's record is copied whole for every request, so that a refused one leaves it
// as it was, and thirty reports as values made up most of that copy.
Int keepPlayback(Call& call, const Value& process) {
    const Int code = call.newId();
    Value kept = Value::list();
    kept.push({{"code", code}, {"process", Json::encode(process)}});
    for (const Value& older : call.hidden["playbacks"])
        if (kept.size() < playbacksKept) kept.push(older);
    call.hidden.set("playbacks", std::move(kept));
    return code;
}

Value findPlayback(const Call& call, const Value& code) {
    for (const Value& kept : call.hidden["playbacks"])
        if (kept["code"].toText() == code.toText()) {
            // Records saved before reports were kept as text hold the report itself.
            const Value& process = kept["process"];
            return process.isText() ? Json::decode(process.text()) : process;
        }
    return {};
}

} // namespace sortie::sandbox
