// bench-batch: times an enquiry list looked up inside one process on bde.mdb in
// the current directory: enquiry.txt read and every line looked up through one
// guarded run, as the window's batch page runs it.
#include "bench/bench_options.h"
#include "bench/bench_view.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/batch_lookup.h"
#include "interchange/enquiry_file.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

int usage() {
    std::cerr << "usage: bench-batch [--reps N] [--warmup N]\n"
                 "  runs in a directory holding bde.mdb and the enquiry list enquiry.txt.\n"
                 "  prints: warm workload=batch ms=MEDIAN reps=N lines=COUNT records=FOUND\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const auto options = bearing::bench::parseBenchOptions(argc, argv, false);
    if (!options || !options->workloads.empty())
        return usage();
    try {
        bearing::Connection connection;
        bearing::bench::BenchView view;
        bearing::interchange::InterchangeLookup lookup(connection, view);
        std::size_t lines = 0;
        std::size_t found = 0;
        const auto timed = [&] {
            const auto start = std::chrono::steady_clock::now();
            const bearing::interchange::BatchResult batch = bearing::interchange::lookupEnquiry(
                lookup, bearing::interchange::readEnquiryFile("enquiry.txt"));
            const std::chrono::duration<double, std::milli> elapsed =
                std::chrono::steady_clock::now() - start;
            if (view.failed)
                throw std::runtime_error("could not connect to bde.mdb");
            lines = batch.lines.size();
            found = 0;
            for (const auto& line : batch.lines)
                found += line.status != bearing::interchange::EnquiryStatus::NotFound &&
                         line.status != bearing::interchange::EnquiryStatus::Unreadable;
            return elapsed.count();
        };
        for (int i = 0; i < options->warmup; ++i)
            (void)timed();
        std::vector<double> times;
        for (int i = 0; i < options->reps; ++i)
            times.push_back(timed());
        std::printf("warm workload=batch ms=%.3f reps=%d lines=%zu records=%zu\n",
                    bearing::bench::median(times), options->reps, lines, found);
    } catch (const std::exception& e) {
        std::cerr << "bench-batch: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
