#pragma once

#include "engine/core/Int.h"

#include <string_view>
#include <vector>

/// The rules for a new role: who it can be, and what it can be called.
namespace sortie::RoleCreation {

/// The widest name; a capital or a Chinese character counts two.
inline constexpr int nameLimit = 16;

/// A face a new role can take: its camp, sex, picture and voice.
struct Portrait {
    static constexpr Int woman = 1, man = 2;

    Int camp = 0;
    std::string_view campCode;
    Int sex = 0;
    Int picture = 0;
    std::string_view voice;
};

/// The eight commanders, those of the recommended camp first.
std::vector<Portrait> portraits(Int recommendedCamp);
/// The UI text that says what is wrong with a name; 0 when nothing is. The word filter adds a toast of its own.
Int nameProblem(std::string_view name);

} // namespace sortie::RoleCreation
