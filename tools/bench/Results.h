#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace sortie::bench {

/// Measures real time from its making.
class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Source::now() - _start).count(); }

private:
    using Source = std::chrono::steady_clock;
    Source::time_point _start = Source::now();
};

/// A line of the table in docs/performance.md.
struct Result {
    std::string what;
    double measured, target;
    std::string unit = "ms";
    /// Listed in a second table, below the line that sums it up.
    bool detail = false;
};

using Results = std::vector<Result>;

/// The sample that this share of all samples does not exceed.
double percentile(std::vector<double> samples, double share);
void printTable(const Results& results);

} // namespace sortie::bench
