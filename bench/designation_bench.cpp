// bench-designation: times reading designations as the index does once per
// catalogue row, over the ways the makers write them.
#include "bench/bench_options.h"
#include "interchange/designation_parser.h"

#include <chrono>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kRows = 1'000'000;

// One maker's writing of each common kind: seals, clearance, old numbers,
// run-together codes, prefixes, inch numbers and text that is no designation.
constexpr std::string_view kWritings[]{
    "SKF 6204-2RS1/C3",  "NSK 6204DDU",  "6204-2RS", "180204",       "NU220E",
    "FAG NU2204-E-TVP2", "7204BECBP",    "30204",    "NSK HR30204J", "62202RS",
    "22210CA/W33",       "UC204",        "LM13UU",   "6082RS",       "KBC 6204DD",
    "FAFNIR 204KDD",     "NTN 4T-30204", "HK1012",   "36204",        "6305-2Z/C3",
};

int usage() {
    std::cerr << "usage: bench-designation [--workload rows] [--reps N] [--warmup N]\n"
                 "  prints: warm workload=rows ms=MEDIAN reps=N records=COUNT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = bearing::bench::parseBenchOptions(argc, argv, false);
    if (!options || options->workloads.size() > 1 ||
        (!options->workloads.empty() && options->workloads.front() != "rows"))
        return usage();
    std::size_t readings = 0;
    const auto pass = [&] {
        for (std::size_t row = 0; row < kRows; ++row)
            readings +=
                bearing::interchange::readDesignation(kWritings[row % std::size(kWritings)]).size();
    };
    for (int i = 0; i < options->warmup; ++i)
        pass();
    std::vector<double> times;
    for (int i = 0; i < options->reps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        pass();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::cout << "warm workload=rows ms=" << bearing::bench::median(times)
              << " reps=" << options->reps << " records=" << kRows << "\n";
    return readings > 0 ? 0 : 1;
}
