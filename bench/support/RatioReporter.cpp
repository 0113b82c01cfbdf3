/*
 * Runs the registered benchmarks once through a reporter that prints the usual table and keeps the
 * figures needed afterwards. The library calls the reporter as results come in, and it fills two
 * maps: times by function name, and counters by name with arguments. When the run is over, the
 * comparisons are looked up in the first map and the limits in the second, and one line is printed
 * for each. Only a comparison with a single side measured changes the exit status at that stage.
 */
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quiltmere::bench {

namespace {

// The console report as usual (without colours), and besides it the median real time of each
// benchmark (or its only run, without repetitions).
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_Tabular) {}

    // Runs that failed are left out of the maps but still reach the console, since the base class
    // is given the whole list.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the library reports each one and then aggregates such as mean and
            // median; only the median is kept. Without them there is no aggregate, so the one
            // plain run stands in.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single) continue;
            // The key lacks the arguments, so of several argument sets the last one reported
            // stays. The time is in the benchmark's own unit, so both sides of a comparison must
            // use the same one.
            medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
            const std::string name = run.run_name.args.empty() ? run.run_name.function_name
                                                               : run.run_name.function_name + "/" + run.run_name.args;
            for (const auto& [counter, value] : run.counters) counters_[name][counter] = value.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& Medians() const { return medians_; }

    // A counter of a benchmark named with its arguments: the median over its
    // repetitions, or its only run's; none if it did not run.
    std::optional<double> Counter(const std::string& benchmark, const std::string& counter) const {
        const auto run = counters_.find(benchmark);
        if (run == counters_.end()) return std::nullopt;
        const auto value = run->second.find(counter);
        if (value == run->second.end()) return std::nullopt;
        return value->second;
    }

private:
    // Keyed by function name alone, as in "LoadSaveCycle".
    std::map<std::string, double> medians_;
    // Keyed by name with arguments, as in "Burst/shown:1", then by counter name.
    std::map<std::string, std::map<std::string, double>> counters_;
};

// A counter's value as the figures print it.
std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

int RunComparisons(int argc, char** argv, std::span<const Comparison> comparisons) {
    return RunComparisons(argc, argv, comparisons, {});
}

int RunComparisons(int argc, char** argv, std::span<const Comparison> comparisons, std::span<const Limit> limits) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so whatever is left is an
    // unknown one, and nothing is run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int status = 0;
    for (const Comparison& c : comparisons) {
        const auto subject = collector.Medians().find(c.subject);
        const auto baseline = collector.Medians().find(c.baseline);
        const bool subjectRan = subject != collector.Medians().end();
        const bool baselineRan = baseline != collector.Medians().end();
        if (!subjectRan || !baselineRan) {
            std::printf("%s / %s: not measured in this run\n", c.subject.c_str(), c.baseline.c_str());
            // A filter may leave both out; one without the other has no ratio.
            if (subjectRan != baselineRan) status = 1;
            continue;
        }
        // With medians of 3 for the subject and 2 for the baseline this gives 1.50x; larger means
        // slower.
        const double ratio = subject->second / baseline->second;
        if (!c.target) {
            std::printf("%s / %s = %.2fx\n", c.subject.c_str(), c.baseline.c_str(), ratio);
            continue;
        }
        std::printf("%s / %s = %.2fx (target at most %.2fx): %s\n", c.subject.c_str(), c.baseline.c_str(), ratio,
                    *c.target, ratio <= *c.target ? "within target" : "ABOVE TARGET");
    }
    for (const Limit& l : limits) {
        // Also empty when the benchmark ran but has no counter of this name.
        const std::optional<double> measured = collector.Counter(l.benchmark, l.counter);
        if (!measured) {
            std::printf("%s, %s: not measured in this run\n", l.benchmark.c_str(), l.counter.c_str());
            continue;
        }
        const double value = *measured;
        // A value equal to a bound is within it. The unrounded value is judged, while two decimals
        // are printed: 2.004 against at most 2 shows as 2.00 and yet is above target.
        const char* verdict = l.atMost && value > *l.atMost     ? "ABOVE TARGET"
                              : l.atLeast && value < *l.atLeast ? "BELOW TARGET"
                                                                : "within target";
        // With both bounds set this reads, for example, "at least 1.00 and at most 3.00".
        std::string bound;
        if (l.atLeast) bound += "at least " + Figure(*l.atLeast);
        if (l.atLeast && l.atMost) bound += " and ";
        if (l.atMost) bound += "at most " + Figure(*l.atMost);
        std::printf("%s, %s = %s (target %s): %s\n", l.benchmark.c_str(), l.counter.c_str(), Figure(value).c_str(),
                    bound.c_str(), verdict);
    }
    return status;
}

}  // namespace quiltmere::bench
