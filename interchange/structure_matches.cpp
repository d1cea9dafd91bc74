// Finding rows by the structure of their designations.
#include "interchange/structure_matches.h"

#include "interchange/designation_key.h"
#include "interchange/reading_text.h"
#include "interchange/row_structure.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

constexpr std::array<GridColumn, kKeyColumns> kGridColumn{
    GridColumn::NewModel, GridColumn::OldModel, GridColumn::BrandModel};
constexpr std::array<Basis, kKeyColumns> kBasis{Basis::NewModel, Basis::OldModel,
                                                Basis::BrandModel};

bool compatible(const std::optional<ClosureClass>& wanted,
                const std::optional<ClosureClass>& found) {
    return !wanted || wanted == found;
}

// A closure code as compared between makers' writings: upper case, no separators.
std::string closureWriting(const Reading& reading) {
    const ReadSuffix* closure = reading.suffix(SuffixGroup::Closure);
    return closure ? designationKey(closure->written) : std::string();
}

std::string_view angleOf(const Reading& reading) {
    const ReadSuffix* angle = reading.suffix(SuffixGroup::ContactAngle);
    return angle ? angle->standard : std::string_view();
}

class StructureMatcher {
  public:
    StructureMatcher(const ReadRequest& request, const Table& table, const GridColumns& columns,
                     const CatalogueIndex& index)
        : m_request(request), m_table(table), m_columns(columns), m_index(index) {}

    std::vector<StructureMatch> run() {
        for (std::size_t r = 0; r < m_request.readings.size(); ++r)
            find(r);
        std::vector<StructureMatch> matches;
        matches.reserve(m_found.size());
        std::vector<std::pair<std::uint32_t, std::size_t>> bringing;
        for (const auto& [row, found] : m_found)
            if (auto match = compare(row, found)) {
                if (match->match.basis == Basis::OldModel ||
                    match->match.basis == Basis::BrandModel)
                    bringing.emplace_back(row, found.reading);
                matches.push_back(std::move(*match));
            }
        bringSameModel(bringing, matches);
        return matches;
    }

  private:
    struct Found {
        std::size_t reading = 0;
        // Which model columns found the row, one bit each.
        unsigned columns = 0;
    };

    std::optional<std::string_view> cell(std::uint32_t row, GridColumn column) const {
        return m_table.cell(row, m_columns[static_cast<std::size_t>(column)]);
    }

    bool brandAllows(std::uint32_t row) const {
        if (m_request.brand.empty())
            return true;
        const auto brandModel = cell(row, GridColumn::BrandModel);
        return brandModel && hasBrand(*brandModel, m_request.brand);
    }

    void find(std::size_t r) {
        const Reading& wanted = m_request.readings[r];
        if (wanted.system == NumberingSystem::Literal || wanted.basic.empty())
            return;
        for (std::size_t k = 0; k < kKeyColumns; ++k) {
            const RowsByBasic& readings = m_index.rowsByBasic(static_cast<KeyColumn>(k));
            readings.find(wanted.basic, [&](std::uint32_t row, std::uint8_t mark) {
                if (!compatible(wanted.closure, closureOfMark(mark)) || !brandAllows(row))
                    return;
                const auto [it, inserted] = m_found.try_emplace(row, Found{r, 0});
                if (it->second.reading == r)
                    it->second.columns |= 1U << k;
            });
        }
    }

    // Every reading of a row's cell, each text of a column read once a lookup.
    const std::vector<Reading>& readingsOf(std::uint32_t row, GridColumn column) {
        const std::string_view text = cell(row, column).value_or(std::string_view());
        const bool old = column == GridColumn::OldModel;
        auto& read = m_read[old ? 1 : 0];
        auto [it, inserted] = read.try_emplace(std::string(text));
        if (inserted)
            it->second = cellReadings(text, old);
        return it->second;
    }

    // The reading of `readings` that is `wanted`'s bearing, or one of its basic designation.
    static const Reading* pick(const std::vector<Reading>& readings, const Reading& wanted) {
        const Reading* same = nullptr;
        for (const Reading& reading : readings) {
            if (reading.system == NumberingSystem::Literal || reading.basic != wanted.basic)
                continue;
            if (compatible(wanted.closure, reading.closure))
                return &reading;
            if (!same)
                same = &reading;
        }
        return same;
    }

    // The row's own designation: its brand model where that is the bearing
    // asked for, else the first model column that found it.
    const Reading* ownReading(std::uint32_t row, const Reading& wanted, unsigned columns) {
        if (const Reading* own = pick(readingsOf(row, GridColumn::BrandModel), wanted))
            return own;
        for (std::size_t k = 0; k < kKeyColumns; ++k)
            if (columns & (1U << k))
                if (const Reading* own = pick(readingsOf(row, kGridColumn[k]), wanted))
                    return own;
        return nullptr;
    }

    // Which column the row counts as found by: one that writes the closure
    // as the request does, the request's own numbering system first; else,
    // with a closure written another way, an equivalent seal or shield.
    Basis basisOf(std::uint32_t row, const Reading& wanted, unsigned columns) {
        const bool old = wanted.system == NumberingSystem::OldNational;
        const std::array<std::size_t, kKeyColumns> order =
            old ? std::array<std::size_t, kKeyColumns>{1, 0, 2}
                : std::array<std::size_t, kKeyColumns>{0, 2, 1};
        const std::string writing = closureWriting(wanted);
        for (const std::size_t k : order) {
            if (!(columns & (1U << k)))
                continue;
            if (!wanted.closure)
                return kBasis[k];
            // An old number implies its closure: written alike only to an old number.
            if (k == 1 && !old)
                continue;
            const Reading* found = pick(readingsOf(row, kGridColumn[k]), wanted);
            if (found && (k == 1 || closureWriting(*found) == writing))
                return kBasis[k];
        }
        return Basis::EquivalentClosure;
    }

    // The row as a match of `found.reading`; none when the row's own
    // designation names another contact angle than the one asked for.
    std::optional<StructureMatch> compare(std::uint32_t row, const Found& found) {
        const Reading& wanted = m_request.readings[found.reading];
        const Reading* own = ownReading(row, wanted, found.columns);
        if (!own)
            return std::nullopt;
        if (!angleOf(wanted).empty() && angleOf(*own) != angleOf(wanted))
            return std::nullopt;
        StructureMatch match{{.row = row, .basis = basisOf(row, wanted, found.columns)},
                             found.reading};
        match.match.differences = differencesOf(row, wanted, *own, found.reading);
        return match;
    }

    std::string differencesOf(std::uint32_t row, const Reading& wanted, const Reading& own,
                              std::size_t reading) {
        std::vector<std::string> phrases;
        if (reading > 0)
            phrases.push_back(wanted.label);
        for (std::string& phrase : differences(wanted, own))
            phrases.push_back(std::move(phrase));
        // The catalogue's new model read as another bearing than the row's own
        // designation (a 2RZ filed under 6204-2RS): said, not passed over.
        const std::vector<Reading>& filed = readingsOf(row, GridColumn::NewModel);
        const bool readable = !filed.empty() && filed.front().system != NumberingSystem::Literal;
        if (readable && std::none_of(filed.begin(), filed.end(), [&](const Reading& r) {
                return r.basic == own.basic && r.closure == own.closure;
            }))
            phrases.push_back("目录新型号 " +
                              std::string(cell(row, GridColumn::NewModel).value_or("")) +
                              " 与型号不符");
        return joinDifferences(phrases);
    }

    // Rows of the new model of a row found by its old or brand model, whose
    // own designation is the bearing asked for.
    void bringSameModel(const std::vector<std::pair<std::uint32_t, std::size_t>>& bringing,
                        std::vector<StructureMatch>& matches) {
        const KeyText& models = m_index.keys(KeyColumn::NewModel);
        std::vector<std::pair<std::string_view, std::size_t>> keys;
        for (const auto& [row, reading] : bringing)
            if (!models.key(row).empty())
                keys.emplace_back(models.key(row), reading);
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   keys.end());
        for (const auto& [key, reading] : keys) {
            const Reading& wanted = m_request.readings[reading];
            for (const std::uint32_t row : m_index.rowsWithNewModelKey(key)) {
                if (m_found.contains(row))
                    continue;
                const Reading* own = ownReading(row, wanted, 1U);
                if (!own || own->basic != wanted.basic ||
                    !compatible(wanted.closure, own->closure) ||
                    (!angleOf(wanted).empty() && angleOf(*own) != angleOf(wanted)))
                    continue;
                m_found.emplace(row, Found{reading, 1U});
                StructureMatch match{{.row = row, .basis = Basis::SameModel}, reading};
                match.match.differences = differencesOf(row, wanted, *own, reading);
                matches.push_back(std::move(match));
            }
        }
    }

    const ReadRequest& m_request;
    const Table& m_table;
    const GridColumns& m_columns;
    const CatalogueIndex& m_index;
    std::unordered_map<std::uint32_t, Found> m_found;
    // The readings of cells as read, of old model cells apart.
    std::array<std::unordered_map<std::string, std::vector<Reading>>, 2> m_read;
};

} // namespace

std::vector<StructureMatch> findByStructure(const ReadRequest& request, const Table& table,
                                            const GridColumns& columns,
                                            const CatalogueIndex& index) {
    return StructureMatcher(request, table, columns, index).run();
}

std::string joinDifferences(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases)
        text += (text.empty() ? "" : "，") + phrase;
    return text;
}

} // namespace bearing::interchange
