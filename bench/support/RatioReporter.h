// Runs the benchmarks of one program and compares some of them with a
// baseline measured in the same run: for each comparison it prints the
// ratio of the median real times and whether it is within its target.
// Speed is only ever judged this way, as a ratio, never in absolute time.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace quiltmere::bench {

struct Comparison {
    std::string subject;   // benchmark name, e.g. "LoadSaveCycle"
    std::string baseline;  // the benchmark it is measured against
    std::optional<double> target;  // at most this many times the baseline; none: only reported
};

// A bound on one counter of one benchmark (its name with its arguments, e.g.
// "Burst/shown:1"), judged on the counter's median over the repetitions, or
// its only run.
struct Limit {
    std::string benchmark;
    std::string counter;
    std::optional<double> atMost;
    std::optional<double> atLeast;
};

// Parses the benchmark flags in argv, runs the registered benchmarks and
// prints the comparisons. Returns 0, or 1 when a flag is not understood
// or one side of a comparison ran without the other (a filter that leaves
// out both is no failure); a ratio above its target is reported, not a
// failure.
int RunComparisons(int argc, char** argv, std::span<const Comparison> comparisons);

// The same, and besides the ratios each limit's counter with whether it
// holds. A limit whose benchmark a filter left out is reported as not
// measured, and is no failure.
int RunComparisons(int argc, char** argv, std::span<const Comparison> comparisons, std::span<const Limit> limits);

}  // namespace quiltmere::bench
