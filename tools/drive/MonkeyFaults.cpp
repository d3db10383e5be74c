#include "tools/drive/MonkeyFaults.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "sandbox/core/Call.h"
#include "tools/drive/MonkeyPace.h"

namespace sortie::drive::monkey {
namespace {

using Fault = sandbox::InProcessNet::Fault;

/// The share of game commands whose replies go wrong.
constexpr double faultChance = 0.06;

std::vector<std::string> keysOf(const Value& value) {
    std::vector<std::string> keys;
    for (const auto& [key, member] : value.entries()) keys.push_back(key.toText());
    return keys;
}

/// Replaces one value somewhere in a reply by one of another kind, or drops it.
void spoil(Value& value, Random& random) {
    if (!value.empty() && random.chance(0.8)) {
        return spoil(value.edit(random.pick(keysOf(value))), random);
    }
    const Value replacements[] = {Value(), "?", -1, 0, 987654321, true, Value::list(), Value::list({1})};
    value = random.pick(replacements);
}

/// Changes numbers here and there to the extremes of 64 bits, or below zero.
void stretchNumbers(Value& value, Random& random) {
    if (value.isNumber() && random.chance(0.3)) {
        const Value extremes[] = {INT64_MAX, INT64_MIN, -1, -987654321, 1e300, -1e300};
        value = random.pick(extremes);
    }
    if (!value.isContainer()) return;
    for (const std::string& key : keysOf(value)) stretchNumbers(value.edit(key), random);
}

/// Marks that `hostile` turns into what a value cannot hold: a null, or bytes that are no UTF-8.
constexpr std::string_view nullMark = "\x01null", badBytesMark = "\x01utf";

Value nestedLists(int depth) {
    Value nested = Value::list();
    for (int level = 0; level < depth; ++level) nested = Value::list({std::move(nested)});
    return nested;
}

/// Puts one of what a hostile server sends in place of a value somewhere in the reply.
void plant(Value& value, Random& random, const Value& planted) {
    if (value.isContainer() && !value.empty() && random.chance(0.8)) {
        return plant(value.edit(random.pick(keysOf(value))), random, planted);
    }
    value = planted;
}

std::string hostile(const Value& reply) {
    std::string body = Json::encode(reply);
    for (const auto& [mark, raw] : {std::pair(nullMark, std::string_view("null")), {badBytesMark, "\"b\xff\xfe!\""}})
        body = Strings::replaceAll(body, Json::encode(std::string(mark)), raw);
    return body;
}

Fault changing(std::function<void(Value&)> change) {
    return {.mangle = [change](HttpResponse& response) {
        Value reply = Json::decode(response.body);
        change(reply);
        response.body = hostile(reply);
    }};
}

} // namespace

Fault Faults::faultFor(const HttpRequest& request) {
    if (_pace.isLoggingIn || !Strings::contains(request.url, "/hr?") || !_random.chance(faultChance)) return {};
    // Only every other login has its replies mangled, so that the others still show what is missing.
    switch (_random.between(0, _pace.logins % 2 == 1 ? 15 : 5)) {
    case 0: return {.delayFrames = static_cast<int>(_random.between(5, 120))};
    case 1: return {.silent = _random.chance(0.2), .mangle = [](HttpResponse& reply) { reply = {502, "Bad gateway"}; }};
    case 2:
    case 3:
        return changing([](Value& reply) {
            reply.merge({{"feedback", sandbox::badRequest}, {"content", {{"feedback", sandbox::badRequest}}}});
        });
    case 4: return {.mangle = [](HttpResponse& reply) { reply = {200, "<html><body>Gateway</body></html>"}; }};
    // A reply that drips in for longer than a command waits.
    case 5: return {.delayFrames = static_cast<int>(_random.between(31, 90) / frameSeconds)};
    }
    _mangled = true;
    Fault fault = spoiling();
    fault.mangle = [this, mangle = std::move(fault.mangle)](HttpResponse& reply) {
        _spoiledAt = _pace.step;
        mangle(reply);
    };
    return fault;
}

Fault Faults::spoiling() {
    switch (_random.between(0, 5)) {
    case 0: return changing([this](Value& reply) { spoil(reply.edit("content"), _random); });
    case 1: return changing([this](Value& reply) { plant(reply.edit("content"), _random, Value(nullMark)); });
    case 2: return changing([this](Value& reply) { plant(reply.edit("content"), _random, Value(badBytesMark)); });
    case 3:
        return changing([this](Value& reply) {
            plant(reply.edit("content"), _random, nestedLists(static_cast<int>(_random.between(20, 120))));
        });
    case 4: return changing([](Value& reply) { reply.set("serverTime", INT64_MAX); });
    default: return changing([this](Value& reply) { stretchNumbers(reply.edit("content"), _random); });
    }
}

} // namespace sortie::drive::monkey
