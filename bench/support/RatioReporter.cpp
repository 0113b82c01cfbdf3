#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace quiltmere::bench {

namespace {

// The console report as usual (without colours), and besides it the median real time of each
// benchmark (or its only run, without repetitions).
class MedianCollector : public benchmark::ConsoleReporter {
public:
    MedianCollector() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (median || single) medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const std::map<std::string, double>& Medians() const { return medians_; }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int RunComparisons(int argc, char** argv, std::span<const Comparison> comparisons) {
    benchmark::Initialize(&argc, argv);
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
        const double ratio = subject->second / baseline->second;
        if (!c.target) {
            std::printf("%s / %s = %.2fx\n", c.subject.c_str(), c.baseline.c_str(), ratio);
            continue;
        }
        std::printf("%s / %s = %.2fx (target at most %.2fx): %s\n", c.subject.c_str(), c.baseline.c_str(), ratio,
                    *c.target, ratio <= *c.target ? "within target" : "ABOVE TARGET");
    }
    return status;
}

}  // namespace quiltmere::bench
