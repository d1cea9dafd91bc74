// Finding and ranking the rows of a lookup.
#include "interchange/find_matches.h"

#include "interchange/closure_codes.h"
#include "interchange/designation_key.h"
#include "interchange/structure_matches.h"
#include "table/text_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

// How a key matched, best first.
enum class Fit : std::uint8_t { Whole, Start, Inside };

// Groups in rank order.
enum class Group : std::uint8_t { Direct, SameModel, Equivalent };

struct Found {
    Basis basis;
    Fit fit;
    Group group;
};

bool better(const Found& a, const Found& b) {
    if (a.group != b.group)
        return a.group < b.group;
    if (a.fit != b.fit)
        return a.fit < b.fit;
    return a.basis < b.basis;
}

Fit fitOf(std::size_t position, std::size_t keySize, std::size_t patternSize) {
    if (position != 0)
        return Fit::Inside;
    return keySize == patternSize ? Fit::Whole : Fit::Start;
}

std::optional<std::string_view> cell(const Table& table, const GridColumns& columns,
                                     std::uint32_t row, GridColumn column) {
    return table.cell(row, columns[static_cast<std::size_t>(column)]);
}

// New model numbers compare as the grid orders them: ignoring ASCII letter case, Null first.
int compareNewModel(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    const auto upper = [](char c) { return static_cast<unsigned char>(asciiUpper(c)); };
    const std::size_t n = std::min(a->size(), b->size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = upper((*a)[i]);
        const unsigned char y = upper((*b)[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a->size() < b->size() ? -1 : (a->size() > b->size() ? 1 : 0);
}

class Matcher {
  public:
    Matcher(const ReadRequest& request, const Table& table, const GridColumns& columns,
            const CatalogueIndex& index)
        : m_request(request), m_table(table), m_columns(columns), m_index(index) {}

    std::vector<Match> run() {
        m_given = givenSizes();
        std::vector<Ranked> ranked;
        if (m_request.structured()) {
            for (StructureMatch& found : findByStructure(m_request, m_table, m_columns, m_index))
                if (m_given.empty() || fitsSizes(found.match))
                    ranked.push_back(rankStructure(found));
        } else if (!m_request.key.empty()) {
            findDesignation();
            bringSameModel();
            ranked.reserve(m_found.size());
            for (const auto& [row, found] : m_found) {
                Match match{row, found.basis, std::nullopt, false};
                if (m_given.empty() || fitsSizes(match))
                    ranked.push_back(rank(match, found.group, found.fit));
            }
        } else {
            // The rows are gathered first, so that the large ranked entries
            // are made once, in place.
            std::vector<std::uint32_t> rows;
            const auto count = static_cast<std::uint32_t>(m_table.rowCount());
            for (std::uint32_t row = 0; row < count; ++row)
                if (withinTolerance(row) && brandAllows(row))
                    rows.push_back(row);
            ranked.reserve(rows.size());
            for (const std::uint32_t row : rows) {
                Match match{row, Basis::Size, std::nullopt, false};
                measure(match);
                ranked.push_back(rank(match, Group::Direct, Fit::Whole));
            }
            if (ranked.empty())
                ranked = nearest();
            for (Ranked& r : ranked)
                r.match.differences = unitDifference(r.match.row);
        }
        rankBySeries(ranked);
        placeNewModels(ranked);
        // Ordered by place, as a match is large to move about.
        std::vector<std::uint32_t> order(ranked.size());
        std::iota(order.begin(), order.end(), 0U);
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return ranked[a] < ranked[b]; });
        std::vector<Match> matches;
        matches.reserve(ranked.size());
        for (const std::uint32_t at : order)
            matches.push_back(std::move(ranked[at].match));
        return matches;
    }

  private:
    // What a match is ordered by, gathered once so that sorting thousands of
    // matches reads no table cell twice.
    struct Ranked {
        // The same bearing before those that differ in some way.
        bool differs;
        // Which reading of the designation found the row, the current system's first.
        std::size_t reading;
        Group group;
        Fit fit;
        // A bearing of another type does not replace the starting one, however
        // close its size: those come after every one that may.
        bool typeDiffers;
        double deviation;
        // Of bearings alike in size, the series the catalogue carries more
        // rows of is the one a clerk has on the shelf: as a negative count,
        // so that more comes first.
        std::int64_t rarity;
        std::optional<std::string_view> newModel;
        // Where the new model comes among those of the matches, as the grid orders them.
        std::uint32_t newModelPlace = 0;
        Match match;

        bool operator<(const Ranked& other) const {
            if (differs != other.differs)
                return other.differs;
            if (reading != other.reading)
                return reading < other.reading;
            if (group != other.group)
                return group < other.group;
            if (fit != other.fit)
                return fit < other.fit;
            if (typeDiffers != other.typeDiffers)
                return other.typeDiffers;
            if (deviation != other.deviation)
                return deviation < other.deviation;
            if (rarity != other.rarity)
                return rarity < other.rarity;
            if (newModelPlace != other.newModelPlace)
                return newModelPlace < other.newModelPlace;
            return match.row < other.match.row;
        }
    };

    Ranked rank(const Match& match, Group group, Fit fit) const {
        return {false,
                0,
                group,
                fit,
                match.typeDiffers,
                match.deviation.value_or(0),
                0,
                cell(m_table, m_columns, match.row, GridColumn::NewModel),
                0,
                match};
    }

    Ranked rankStructure(const StructureMatch& found) const {
        Group group = Group::Direct;
        if (found.match.basis == Basis::SameModel)
            group = Group::SameModel;
        else if (found.match.basis == Basis::EquivalentClosure)
            group = Group::Equivalent;
        Ranked ranked = rank(found.match, group, Fit::Whole);
        ranked.differs = !found.match.differences.empty();
        ranked.reading = found.reading;
        return ranked;
    }

    // A size match whose number is an inch one for sizes given in
    // millimetres, or a metric one for sizes given in inches: its sizes are
    // the other system's round numbers, near but not the same.
    std::string unitDifference(std::uint32_t row) const {
        // The first reading is the row's number as the current system reads it.
        const NumberUnit unit = m_index.newModelUnit(row);
        const bool inches = m_request.inInches();
        if (unit == NumberUnit::Inch && !inches)
            return "英制";
        if (unit == NumberUnit::Metric && inches)
            return "公制";
        return {};
    }

    // Size matches alike in deviation are ordered by how many of the found
    // rows share their new model number: counted among the matches, which
    // hold every row of that size, rather than in the whole catalogue.
    void rankBySeries(std::vector<Ranked>& ranked) const {
        std::unordered_map<std::string_view, std::int64_t> counts;
        const KeyText& models = m_index.keys(KeyColumn::NewModel);
        for (const Ranked& r : ranked)
            if (r.match.deviation)
                ++counts[models.key(r.match.row)];
        for (Ranked& r : ranked)
            if (r.match.deviation && !models.key(r.match.row).empty())
                r.rarity = -counts[models.key(r.match.row)];
    }

    // Thousands of matches share a few new models: each distinct text is
    // placed among the others once, not compared at every step of the sort.
    static void placeNewModels(std::vector<Ranked>& ranked) {
        std::unordered_map<std::optional<std::string_view>, std::uint32_t> places;
        for (const Ranked& r : ranked)
            places.try_emplace(r.newModel, 0);
        std::vector<std::optional<std::string_view>> models;
        models.reserve(places.size());
        for (const auto& [model, place] : places)
            models.push_back(model);
        const auto before = [](const auto& a, const auto& b) { return compareNewModel(a, b) < 0; };
        std::sort(models.begin(), models.end(), before);
        // Texts that differ only in letter case share the place of the first.
        for (auto& [model, place] : places)
            place = static_cast<std::uint32_t>(
                std::lower_bound(models.begin(), models.end(), model, before) - models.begin());
        for (Ranked& r : ranked)
            r.newModelPlace = places.find(r.newModel)->second;
    }

    // When no row is within the tolerance, the nearest: the rows of the
    // smallest deviation and those up to a millimetre further, the play a
    // clerk allows a worn part's measure, so that a far size is never offered.
    std::vector<Ranked> nearest() const {
        constexpr double kWindow = 1.0;
        const auto rows = static_cast<std::uint32_t>(m_table.rowCount());
        double smallest = std::numeric_limits<double>::infinity();
        for (std::uint32_t row = 0; row < rows; ++row)
            if (const auto deviation = largestDeviation(row);
                deviation && *deviation < smallest && brandAllows(row))
                smallest = *deviation;
        const double limit = smallest + kWindow;
        std::vector<std::pair<double, std::uint32_t>> near;
        for (std::uint32_t row = 0; row < rows; ++row)
            if (const auto deviation = largestDeviation(row);
                deviation && *deviation <= limit + slack(limit) && brandAllows(row))
                near.emplace_back(*deviation, row);
        std::vector<Ranked> ranked;
        for (const auto& [deviation, row] : near) {
            Match match{row, Basis::Nearest, deviation, typeDiffers(row)};
            ranked.push_back(rank(match, Group::Direct, Fit::Whole));
        }
        return ranked;
    }

    bool brandAllows(std::uint32_t row) const {
        if (m_request.brand.empty())
            return true;
        const auto brandModel = cell(m_table, m_columns, row, GridColumn::BrandModel);
        return brandModel && hasBrand(*brandModel, m_request.brand);
    }

    void note(std::uint32_t row, Found found) {
        const auto [it, inserted] = m_found.try_emplace(row, found);
        if (!inserted && better(found, it->second))
            it->second = found;
    }

    // One search of each model column for the part the query and its
    // equivalents share, then each compared where it occurs.
    void findDesignation() {
        const std::string& key = m_request.key;
        const std::vector<ClosureSite> sites = closureSites(key);
        std::size_t anchor = key.size();
        for (const ClosureSite& site : sites)
            anchor = std::min(anchor, site.anchor);
        const std::string_view shared = std::string_view(key).substr(0, anchor);
        constexpr std::array<std::pair<KeyColumn, Basis>, kKeyColumns> kColumns{{
            {KeyColumn::NewModel, Basis::NewModel},
            {KeyColumn::OldModel, Basis::OldModel},
            {KeyColumn::BrandModel, Basis::BrandModel},
        }};
        for (const auto& [column, basis] : kColumns) {
            const KeyText& keys = m_index.keys(column);
            keys.find(shared, [&, basis = basis](std::uint32_t row, std::size_t position) {
                const std::string_view rowKey = keys.key(row);
                const std::string_view rest = rowKey.substr(position);
                if (rest.starts_with(key)) {
                    if (brandAllows(row))
                        note(row,
                             {basis, fitOf(position, rowKey.size(), key.size()), Group::Direct});
                    return;
                }
                for (const ClosureSite& site : sites)
                    if (const std::size_t length = equivalentLength(rest, key, site);
                        length > 0 && brandAllows(row)) {
                        note(row, {Basis::EquivalentClosure, fitOf(position, rowKey.size(), length),
                                   Group::Equivalent});
                        return;
                    }
            });
        }
    }

    // A row found by its old or brand model brings every row of its new model
    // number, of any brand: that is how one brand's number reaches the others'.
    void bringSameModel() {
        std::vector<std::string_view> models;
        for (const auto& [row, found] : m_found)
            if (found.group == Group::Direct &&
                (found.basis == Basis::OldModel || found.basis == Basis::BrandModel)) {
                const std::string_view model = m_index.keys(KeyColumn::NewModel).key(row);
                if (!model.empty())
                    models.push_back(model);
            }
        std::sort(models.begin(), models.end());
        models.erase(std::unique(models.begin(), models.end()), models.end());
        for (std::string_view model : models)
            for (std::uint32_t row : m_index.rowsWithNewModelKey(model))
                note(row, {Basis::SameModel, Fit::Whole, Group::SameModel});
    }

    struct GivenSize {
        SizeColumn column;
        double value;
    };

    std::vector<GivenSize> givenSizes() const {
        std::vector<GivenSize> given;
        if (m_request.inner)
            given.push_back({SizeColumn::Inner, m_request.inner->millimetres});
        if (m_request.outer)
            given.push_back({SizeColumn::Outer, m_request.outer->millimetres});
        if (m_request.height)
            given.push_back({SizeColumn::Height, m_request.height->millimetres});
        return given;
    }

    // Sizes typed to a tenth compare with sizes stored as binary fractions:
    // an edge of the tolerance counts as within it.
    static double slack(double value) { return 1e-9 * std::max(1.0, std::fabs(value)); }

    // The largest deviation of the row's sizes from the given ones; none when
    // the row lacks one of them as a number.
    std::optional<double> largestDeviation(std::uint32_t row) const {
        double largest = 0;
        for (const GivenSize& size : m_given) {
            const double stored = m_index.size(size.column, row);
            if (std::isnan(stored))
                return std::nullopt;
            largest = std::max(largest, std::fabs(stored - size.value));
        }
        return largest;
    }

    bool typeDiffers(std::uint32_t row) const {
        if (m_request.startingType.empty())
            return false;
        const auto type = cell(m_table, m_columns, row, GridColumn::BearingType);
        return trimmed(type.value_or(std::string_view())) != trimmed(m_request.startingType);
    }

    bool withinTolerance(std::uint32_t row) const {
        return std::all_of(m_given.begin(), m_given.end(), [&](const GivenSize& size) {
            const double stored = m_index.size(size.column, row);
            return !std::isnan(stored) &&
                   std::fabs(stored - size.value) <= m_request.tolerance + slack(size.value);
        });
    }

    bool fitsSizes(Match& match) const {
        if (m_given.empty())
            return true;
        if (!withinTolerance(match.row))
            return false;
        measure(match);
        return true;
    }

    // How far the row's sizes are from the given ones, and whether its type differs.
    void measure(Match& match) const {
        match.deviation = largestDeviation(match.row);
        match.typeDiffers = typeDiffers(match.row);
    }

    const ReadRequest& m_request;
    const Table& m_table;
    const GridColumns& m_columns;
    const CatalogueIndex& m_index;
    std::unordered_map<std::uint32_t, Found> m_found;
    std::vector<GivenSize> m_given;
};

} // namespace

std::vector<Match> findMatches(const ReadRequest& request, const Table& table,
                               const GridColumns& columns, const CatalogueIndex& index) {
    return Matcher(request, table, columns, index).run();
}

} // namespace bearing::interchange
