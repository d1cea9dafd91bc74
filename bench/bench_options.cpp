#include "bench/bench_options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace bearing::bench {

namespace {

std::optional<int> count(std::string_view text, int least) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<BenchOptions> parseBenchOptions(int argc, char** argv, bool takesCold) {
    BenchOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--cold" && takesCold) {
            options.cold = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view value = argv[++i];
        std::optional<int> number;
        if (arg == "--workload") {
            options.workloads.emplace_back(value);
        } else if (arg == "--reps" && (number = count(value, 1))) {
            options.reps = *number;
        } else if (arg == "--warmup" && (number = count(value, 0))) {
            options.warmup = *number;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace bearing::bench
