// Looking up an enquiry list in one guarded run.
#include "interchange/batch_lookup.h"

#include "interchange/catalogue_brands.h"
#include "interchange/catalogue_index.h"
#include "interchange/designation_key.h"
#include "interchange/find_matches.h"
#include "interchange/size_text.h"

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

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
    const std::string& key = result.request().key;
    for (const Match& match : result.matches()) {
        switch (match.basis) {
        case Basis::NewModel:
        case Basis::BrandModel: {
            const KeyColumn column =
                match.basis == Basis::NewModel ? KeyColumn::NewModel : KeyColumn::BrandModel;
            if (index.keys(column).key(match.row) == key)
                facts.wholeDesignation = true;
            else
                facts.otherDesignation = true;
            break;
        }
        case Basis::OldModel:
        case Basis::SameModel:
        case Basis::EquivalentClosure:
            facts.otherDesignation = true;
            break;
        case Basis::Size:
            facts.size = true;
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

BatchResult lookupEnquiry(InterchangeLookup& lookup, std::vector<EnquiryLine> lines,
                          const BatchOptions& options) {
    // A tolerance written wrongly is the whole list's fault, said once.
    static_cast<void>(readTolerance(options.tolerance));
    BatchResult batch;
    batch.lines.reserve(lines.size());
    // Lines are read before the run, so that the catalogue is held no longer than the lookups take.
    std::vector<std::optional<ReadRequest>> requests(lines.size());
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
    for (const std::string& brand : options.brands)
        batch.brands.push_back(brandName(brand));

    lookup.runOnCatalogue([&](const std::shared_ptr<const Table>& table, const GridColumns& columns,
                              const CatalogueIndex& index) {
        const CatalogueBrands brands(*table, columns);
        if (options.brands.empty())
            batch.brands = brands.leading(kDefaultBrandColumns);
        const std::size_t total = batch.lines.size();
        for (std::size_t i = 0; i < total; ++i) {
            if (options.stop.stop_requested()) {
                batch.lines.resize(i);
                batch.complete = false;
                return;
            }
            BatchLine& line = batch.lines[i];
            if (requests[i]) {
                line.result = LookupResult(*requests[i], table, columns,
                                           findMatches(*requests[i], *table, columns, index));
                line.status = enquiryStatus(factsOf(line.result, index));
                line.best = bestOf(line.result, brands, batch.brands);
            } else {
                line.best.resize(batch.brands.size());
            }
            if (options.progress)
                options.progress(i + 1, total);
        }
    });
    return batch;
}

} // namespace bearing::interchange
