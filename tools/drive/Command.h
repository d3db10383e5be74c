#pragma once

#include "tools/drive/Journey.h"
#include "tools/drive/Script.h"

#include <functional>
#include <map>
#include <set>

namespace sortie::drive {

/// A word of the script language. Any file of the driver adds one by defining it; it throws `Failure` to fail:
///
///     const Command wait{"wait", "SECONDS", "lets time pass",
///                        [](Journey& journey, const Words& words) { journey.advance(words.number(0)); }};
struct Command {
    /// Gets the words after the name.
    using Run = std::function<void(Journey&, const Words&)>;

    /// The name may be two words, as "expect diagnostic".
    Command(const std::string& name, std::string arguments, std::string help, Run run);
    static const std::map<std::string, const Command*>& all();

    std::string arguments, help;
    Run run;
};

/// Adds the commands `expect NAME ...`, which waits a while for a check to hold, and `expect no NAME ...`, which waits
/// for the opposite. The check returns what it found instead, or nothing when it holds.
class Expectation {
public:
    using Check = std::function<std::string(Journey&, const Words&)>;

    Expectation(const std::string& name, const std::string& arguments, const std::string& help, Check check);

private:
    Command _holds, _fails;
};

/// Runs before the first line of every journey. What it returns is kept until the journey ends.
struct SetUp {
    using Run = std::function<std::shared_ptr<void>(Journey&)>;

    explicit SetUp(Run run);
    static std::vector<Run>& all();
};

/// Names the screens that only journeys open, which a player can never reach.
struct JourneyScreens {
    JourneyScreens(std::initializer_list<std::string_view> names);
    static std::set<std::string, std::less<>>& all();
};

} // namespace sortie::drive
