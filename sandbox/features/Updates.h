#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sortie::sandbox::Updates {

/// Offers the version `ver` as one package that holds these files, under their resource names, and signs it as a
/// release would, with a key made for this run. Gives the public key, in base64, that a deployment must trust.
std::string offer(const std::string& ver, const std::vector<std::pair<std::string, std::string>>& files);

} // namespace sortie::sandbox::Updates
