// The benchmarks of work that draws nothing, which Google Benchmark repeats until the figure is steady.

#include "app/db/Table.h"
#include "engine/io/Files.h"
#include "sandbox/core/Fights.h"
#include "tools/bench/Benchmarks.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Script.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace sortie::bench {
namespace {

/// Keeps the mean time of the last run instead of printing it.
struct MeanTime final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    // The adjusted time is per iteration and in the unit given at registration, hence
    // milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override { milliseconds = runs.front().GetAdjustedRealTime(); }

    double milliseconds = 0;
};

// Registers `work` under a fixed name, lets the library choose the number of repeats and takes the
// mean from the reporter.
double meanMilliseconds(const std::function<void()>& work) {
    benchmark::RegisterBenchmark("work", [&work](benchmark::State& state) {
        while (state.KeepRunning()) work();
    })->Unit(benchmark::kMillisecond);
    MeanTime mean;
    benchmark::RunSpecifiedBenchmarks(&mean, "work");
    // The registration refers to `work`, which may be gone after this call, and the next call's
    // filter would match it as well.
    benchmark::ClearRegisteredBenchmarks();
    return mean.milliseconds;
}

// Listing the folder and reading the files are part of the timed work, along with parsing.
void loadAllTables() {
    const auto folder = std::filesystem::path(Files::programFolder()) / "res/tables";
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (!Table::parse(Files::readPath(file.path()).value_or("")))
            throw drive::Failure(file.path().string() + " is no table");
}

/// The two strongest generated players, made so sturdy that time runs out.
battle::FightSetup longestFight() {
    constexpr double sturdiness = 1000;
    sandbox::Server& server = drive::privateSandbox().server();
    battle::FightSetup fight = sandbox::Fights::between(server.rival(0), server.rival(1));
    fight.maxRound = Battle::ROUND_ARENA;
    for (auto* side : {&fight.players, &fight.enemies})
        for (battle::UnitSetup& unit : *side) {
            // Both figures grow by the same factor, so they keep their ratio.
            unit.maxHp *= sturdiness;
            unit.attributes[Battle::ATTR_HP] *= sturdiness;
        }
    return fight;
}

} // namespace

void measureRules(drive::Journey&, Results& results) {
    constexpr double tablesTarget = 300, fightTarget = 10;
    results.push_back({"loading all tables", meanMilliseconds(loadAllTables), tablesTarget});

    // Made once, outside the timed work, so that only the fight itself counts.
    const battle::FightSetup fight = longestFight();
    Int rounds = 0;
    // Runs ahead of the push because the label needs `rounds`: within the braces it would be
    // formatted first and still say 0. Each repeat makes a fresh engine, and the last one's count
    // remains.
    const double time = meanMilliseconds([&] {
        battle::BattleEngine engine(fight, 1);
        engine.startForward();
        engine.clickSkip();
        rounds = engine.getReport()->totalRound;
    });
    results.push_back(
        {fmt::format("simulating {} rounds of {} units against {}", rounds, fight.players.size(), fight.enemies.size()),
         time, fightTarget});
}

} // namespace sortie::bench
