#pragma once

#include <string>
#include <string_view>

/// The guild's journal as one markup text.
namespace sortie::UnionLog {

/// The journal as `Union_GetLog` stored it: a JSON list of {time, type, params} under one layer of URL encoding.
/// The entries go under a heading for each local day, newest day and entry first; the params stand as typed. A
/// journal that is not such a list reads as empty.
std::string build(std::string_view log);

} // namespace sortie::UnionLog
