#pragma once

#include "engine/core/Value.h"

/// What a deployer chooses: keys, hosts and switches. The shipped `settings.json` gives the defaults.
namespace sortie::Deployment {

/// Lays a JSON file over the settings. Returns what is wrong with it, if anything.
std::optional<std::string> loadFile(const std::string& path);
/// Lays values over the settings; maps are merged key by key.
void overlay(const Value& values);
const Value& setting(std::string_view name);

} // namespace sortie::Deployment
