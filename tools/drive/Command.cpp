/*
 * Holds the tables that commands, set-up steps and screen names enter as their objects are
 * constructed. Each table is a static inside a function, so it exists before its first entry,
 * whatever order the source files are initialised in. An expectation becomes two commands that
 * wait on one check.
 */
#include "tools/drive/Command.h"

namespace sortie::drive {

namespace {

std::map<std::string, const Command*>& commands() {
    static std::map<std::string, const Command*> table;
    return table;
}

Command::Run awaiting(Expectation::Check check) {
    return [check](Journey& journey, const Words& words) { journey.await([&] { return check(journey, words); }); };
}

// Turns round each single look, not the result of the wait: `expect no paused` passes at the first
// look that finds the battle running.
Expectation::Check negated(Expectation::Check check) {
    return
        [check](Journey& journey, const Words& words) { return check(journey, words).empty() ? "but it is so" : ""; };
}

} // namespace

Command::Command(const std::string& name, std::string arguments, std::string help, Run run)
    : arguments(std::move(arguments)), help(std::move(help)), run(std::move(run)) {
    // Keeps the object's address, so a command must stay where it was built; a later one of the
    // same name takes its place.
    commands()[name] = this;
}

const std::map<std::string, const Command*>& Command::all() {
    return commands();
}

Expectation::Expectation(const std::string& name, const std::string& arguments, const std::string& help, Check check)
    : _holds("expect " + name, arguments, help, awaiting(check)),
      _fails("expect no " + name, arguments, "", awaiting(negated(check))) {}

SetUp::SetUp(Run run) {
    all().push_back(std::move(run));
}

std::vector<SetUp::Run>& SetUp::all() {
    static std::vector<Run> steps;
    return steps;
}

JourneyScreens::JourneyScreens(std::initializer_list<std::string_view> names) {
    all().insert(names.begin(), names.end());
}

std::set<std::string, std::less<>>& JourneyScreens::all() {
    static std::set<std::string, std::less<>> names;
    return names;
}

} // namespace sortie::drive
