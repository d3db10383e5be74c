#pragma once

#include "engine/core/Value.h"

/// The form in which every HTTP request leaves the client: masked with the request key, URL-encoded, then base64.
namespace sortie::Scramble {

/// Scrambles a text, or the JSON of a list or map.
std::string encodeParams(const Value& params);
/// The text that was scrambled; nothing when this is no scramble.
std::optional<std::string> decodeParams(std::string_view scrambled);

} // namespace sortie::Scramble
