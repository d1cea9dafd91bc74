// What every bench program reads from its command line, and how it sums up its timings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bearing::bench {

struct BenchOptions {
    std::vector<std::string> workloads; // in the order given; empty: the program's default
    int reps = 5;
    int warmup = 1;
    bool cold = false;
};

// --workload NAME (repeatable), --reps N (at least 1), --warmup N (at least 0), and --cold
// where `takesCold`. std::nullopt for anything else, so the program prints its usage instead
// of timing something nobody asked for.
[[nodiscard]] std::optional<BenchOptions> parseBenchOptions(int argc, char** argv, bool takesCold);

// The middle of the timings: one slow run from a page fault does not move it.
[[nodiscard]] double median(std::vector<double> values);

} // namespace bearing::bench
