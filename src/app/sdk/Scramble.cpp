/*
 * Masks a text with one byte drawn from the request key and wraps it for sending; decoding undoes
 * the same steps in reverse order.
 */
#include "app/sdk/Scramble.h"

#include "app/sdk/Deployment.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"

namespace sortie::Scramble {
namespace {

std::string masked(std::string text) {
    char mask = 0;
    // All key bytes fold into one: 1, 2 and 4 give 7. XOR undoes itself, so this function also
    // unmasks.
    for (char keyByte : Deployment::setting("requestKey").text()) mask ^= keyByte;
    for (char& byte : text) byte ^= mask;
    return text;
}

} // namespace

std::string encodeParams(const Value& params) {
    // Other kinds come back as a plain message, such as "unset type:number".
    if (!params.isText() && !params.isContainer())
        return std::string("unset type:") + (params.isNumber() ? "number" : params.isBool() ? "boolean" : "nil");
    return Codec::base64Encode(Codec::urlEncode(masked(params.isText() ? params.text() : Json::encode(params))));
}

std::optional<std::string> decodeParams(std::string_view scrambled) {
    const auto encoded = Codec::base64Decode(scrambled);
    if (!encoded) return std::nullopt;
    return masked(Codec::urlDecode(*encoded));
}

} // namespace sortie::Scramble
