#include "sandbox/features/Playbacks.h"

namespace sortie::sandbox {

namespace {
constexpr std::size_t playbacksKept = 30;
}

Int keepPlayback(Call& call, const Value& process) {
    const Int code = call.newId();
    Value kept = Value::list();
    kept.push({{"code", code}, {"process", process}});
    for (const Value& older : call.hidden["playbacks"])
        if (kept.size() < playbacksKept) kept.push(older);
    call.hidden.set("playbacks", kept);
    return code;
}

const Value& findPlayback(const Call& call, const Value& code) {
    for (const Value& kept : call.hidden["playbacks"])
        if (kept["code"].toText() == code.toText()) return kept["process"];
    return Value::none();
}

} // namespace sortie::sandbox
