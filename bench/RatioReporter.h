#pragma once
// Benchmarks here report ratios against a reference measured in the same run, so the figures
// mean the same on a laptop and on a loaded CI machine. This reporter prints the usual table
// and remembers each run's time per iteration so main() can print the summary lines that
// `make bench` collects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Plain tabular output: colour codes would end up at the start of the summary lines.
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            // The fastest repetition: noise from other work on the machine only ever adds time.
            double t = r.GetAdjustedRealTime();
            auto [it, fresh] = times_.emplace(r.run_name.function_name, t);
            if (!fresh && t < it->second) it->second = t;
        }
    }
    // Time per iteration of a benchmark by its full name, or 0 when it did not run.
    double Time(const std::string& name) const {
        auto it = times_.find(name);
        return it == times_.end() ? 0.0 : it->second;
    }
    // Prints "<label>: <ratio>x <suffix>" with ratio = numerator / denominator.
    void PrintRatio(const char* label, const std::string& numerator, const std::string& denominator,
                    const char* suffix) const {
        double n = Time(numerator), d = Time(denominator);
        if (n <= 0 || d <= 0) {
            std::printf("%s: n/a (%s or %s did not run)\n", label, numerator.c_str(), denominator.c_str());
            return;
        }
        std::printf("%s: %.2fx %s\n", label, n / d, suffix);
    }

  private:
    std::map<std::string, double> times_;
};

// Runs the registered benchmarks with a RatioReporter; returns it for the summary.
inline RatioReporter& RunAll(int argc, char** argv) {
    static RatioReporter reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter;
}

}  // namespace bench
