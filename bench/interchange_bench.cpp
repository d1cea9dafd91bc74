// bench-interchange: times interchange lookups inside one process on bde.mdb in
// the current directory, each through the guarded run as the window runs them.
#include "bench/bench_options.h"
#include "bench/bench_view.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/lookup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Workload {
    std::string_view name;
    bearing::interchange::LookupRequest request;
};

// A designation typed as a buyer types it, and a bearing measured with calipers.
const std::vector<Workload>& workloads() {
    static const std::vector<Workload> all{
        {"designation", {.text = "6204 2RS"}},
        {"size", {.text = "19.95x46.9x14.05"}},
    };
    return all;
}

int usage() {
    std::cerr << "usage: bench-interchange --workload designation|size [--reps N] [--warmup N]\n"
                 "  runs in a directory holding bde.mdb.\n"
                 "  prints: warm workload=NAME ms=MEDIAN reps=N records=COUNT\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = bearing::bench::parseBenchOptions(argc, argv, false);
    if (!options || options->workloads.size() != 1)
        return usage();
    const auto chosen =
        std::find_if(workloads().begin(), workloads().end(),
                     [&](const Workload& w) { return w.name == options->workloads.front(); });
    if (chosen == workloads().end())
        return usage();

    try {
        bearing::Connection connection;
        bearing::bench::BenchView view;
        bearing::interchange::InterchangeLookup lookup(connection, view);
        std::size_t records = 0;
        const auto timed = [&] {
            const auto start = std::chrono::steady_clock::now();
            records = lookup.lookup(chosen->request).size();
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - start;
            if (view.failed)
                throw std::runtime_error("could not connect to bde.mdb");
            return elapsed.count();
        };
        for (int i = 0; i < options->warmup; ++i)
            (void)timed();
        std::vector<double> times;
        for (int i = 0; i < options->reps; ++i)
            times.push_back(timed());
        std::printf("warm workload=%s ms=%.3f reps=%d records=%zu\n", chosen->name.data(),
                    bearing::bench::median(times), options->reps, records);
    } catch (const std::exception& e) {
        std::cerr << "bench-interchange: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
