// Looking up an enquiry list in one guarded run.
#include "interchange/batch_lookup.h"

#include "interchange/catalogue_brands.h"
#include "interchange/catalogue_index.h"
#include "interchange/designation_key.h"
#include "interchange/find_matches.h"
#include "interchange/size_text.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

// Beyond this many threads the lines' lookups contend for memory more than they gain.
constexpr std::size_t kMostThreads = 8;

// A brand as the brand column compares it: "skf " and "ＳＫＦ" are SKF.
std::string brandName(std::string_view text) {
    std::string brand = asciiForms(text);
    for (char& c : brand)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    const std::size_t first = brand.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return brand.substr(first, brand.find_last_not_of(' ') - first + 1);
}

StatusFacts factsOf(const LookupResult& result, const CatalogueIndex& index) {
    StatusFacts facts;
    const ReadRequest& request = result.request();
    facts.readings = request.structured() ? request.readings.size() : 1;
    for (const Match& match : result.matches()) {
        switch (match.basis) {
        case Basis::NewModel:
        case Basis::OldModel:
        case Basis::BrandModel:
            // Read by its structure, the same bearing is one with nothing
            // different; a text the parser could not read is the same only
            // where a row's key is that text whole.
            if (request.structured()
                    ? match.differences.empty()
                    : (match.basis != Basis::OldModel &&
                       index.keys(match.basis == Basis::NewModel ? KeyColumn::NewModel
                                                                 : KeyColumn::BrandModel)
                               .key(match.row) == request.key))
                facts.wholeDesignation = true;
            else
                facts.otherDesignation = true;
            break;
        case Basis::SameModel:
        case Basis::EquivalentClosure:
            facts.otherDesignation = true;
            break;
        case Basis::Size:
            facts.size = true;
            break;
        case Basis::Nearest:
            break;
        }
    }
    return facts;
}

// Each brand's first match in rank order.
std::vector<std::optional<std::size_t>> bestOf(const LookupResult& result,
                                               const CatalogueBrands& brands,
                                               const std::vector<std::string>& columns) {
    std::vector<std::optional<std::size_t>> best(columns.size());
    std::size_t found = 0;
    for (std::size_t i = 0; i < result.size() && found < columns.size(); ++i) {
        const std::string_view brand = brands.brand(result[i].row);
        if (brand.empty())
            continue;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!best[c] && columns[c] == brand) {
                best[c] = i;
                ++found;
            }
    }
    return best;
}

} // namespace

std::string readingText(const ReadRequest& request) {
    return request.description();
}

std::optional<std::string_view> BatchResult::best(const BatchLine& line, std::size_t brand) const {
    const auto position = line.best[brand];
    if (!position)
        return std::nullopt;
    return line.result.value(*position, GridColumn::BrandModel);
}

namespace {

// The batch's lines, each read as a request where it can be: lines are read
// before the run, so that the catalogue is held no longer than the lookups take.
std::vector<std::optional<ReadRequest>> readLines(std::vector<EnquiryLine> lines,
                                                  const BatchOptions& options, BatchResult& batch) {
    std::vector<std::optional<ReadRequest>> requests(lines.size());
    batch.lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        BatchLine line;
        line.enquiry = std::move(lines[i]);
        if (!line.enquiry.problem.empty()) {
            line.status = EnquiryStatus::Unreadable;
            line.reading = line.enquiry.problem;
        } else {
            try {
                requests[i] =
                    readRequest({.text = line.enquiry.text, .tolerance = options.tolerance});
                line.reading = readingText(*requests[i]);
            } catch (const LookupInputError& e) {
                line.status = EnquiryStatus::Unreadable;
                line.reading = e.what();
            }
        }
        batch.lines.push_back(std::move(line));
    }
    return requests;
}

} // namespace

BatchResult lookupEnquiry(InterchangeLookup& lookup, std::vector<EnquiryLine> lines,
                          const BatchOptions& options) {
    // A tolerance written wrongly is the whole list's fault, said once.
    static_cast<void>(readTolerance(options.tolerance));
    BatchResult batch;
    const std::vector<std::optional<ReadRequest>> requests =
        readLines(std::move(lines), options, batch);
    for (const std::string& brand : options.brands)
        batch.brands.push_back(brandName(brand));

    lookup.runOnCatalogue([&](const std::shared_ptr<const Table>& table, const GridColumns& columns,
                              const std::shared_ptr<const CatalogueIndex>& kept) {
        const CatalogueIndex& index = *kept;
        const CatalogueBrands brands(*table, columns);
        if (options.brands.empty())
            batch.brands = brands.leading(kDefaultBrandColumns);
        // Lines are handed out one at a time to every processor: a line takes a
        // millisecond or so (each designation is searched for in every row's
        // keys), a list of a thousand a second on one processor alone.
        const std::size_t total = batch.lines.size();
        std::atomic<std::size_t> next = 0;
        std::mutex telling;
        std::size_t done = 0;
        std::exception_ptr failure;
        std::atomic<bool> failed = false;
        const auto work = [&] {
            for (;;) {
                if (options.stop.stop_requested() || failed)
                    return;
                const std::size_t i = next.fetch_add(1);
                if (i >= total)
                    return;
                try {
                    BatchLine& line = batch.lines[i];
                    line.best.resize(batch.brands.size());
                    if (requests[i]) {
                        line.result =
                            LookupResult(*requests[i], table, columns,
                                         findMatches(*requests[i], *table, columns, index));
                        line.status = enquiryStatus(factsOf(line.result, index));
                        line.best = bestOf(line.result, brands, batch.brands);
                    }
                    if (options.progress) {
                        const std::lock_guard lock(telling);
                        options.progress(++done, total);
                    }
                } catch (...) {
                    const std::lock_guard lock(telling);
                    if (!failure)
                        failure = std::current_exception();
                    failed = true;
                    return;
                }
            }
        };
        const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t helpers =
            std::min({processors, std::max<std::size_t>(total, 1), kMostThreads}) - 1;
        {
            std::vector<std::jthread> threads;
            for (std::size_t t = 0; t < helpers; ++t)
                threads.emplace_back(work);
            work();
        }
        if (failure)
            std::rethrow_exception(failure);
        // Every line handed out is done, so those done are the first ones.
        const std::size_t handedOut = std::min(next.load(), total);
        if (handedOut < total) {
            batch.lines.resize(handedOut);
            batch.complete = false;
        }
    });
    return batch;
}

} // namespace bearing::interchange
