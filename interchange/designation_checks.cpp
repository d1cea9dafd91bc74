// Size, designation and type checks of the catalogue check.
#include "interchange/designation_checks.h"

#include "catalogue/catalogue_layout.h"
#include "interchange/boundary_dimensions.h"
#include "interchange/catalogue_types.h"
#include "interchange/designation_key.h"
#include "interchange/designation_parser.h"
#include "interchange/reading_text.h"
#include "interchange/row_structure.h"
#include "interchange/size_text.h"
#include "platform/huge_pages.h"
#include "table/number_text.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <span>
#include <thread>
#include <unordered_map>
#include <vector>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

// A stored size further than this from the standard is another bearing's.
constexpr double kSizeTolerance = 0.05;

std::string tr(const char* text) {
    return QCoreApplication::translate("CatalogueCheck", text).toStdString();
}

bool blank(std::optional<std::string_view> value) {
    return !value || value->find_first_not_of(' ') == std::string_view::npos;
}

// Every reading but a literal one.
std::vector<Reading> read(std::string_view text) {
    std::vector<Reading> readings = readDesignation(text);
    std::erase_if(readings, [](const Reading& r) { return r.system == NumberingSystem::Literal; });
    return readings;
}

// An open bearing's reading says it is open only when every suffix was read.
bool closureKnown(const Reading& reading) {
    return reading.closure ||
           std::none_of(reading.suffixes.begin(), reading.suffixes.end(),
                        [](const ReadSuffix& s) { return s.group == SuffixGroup::Unknown; });
}

// What the check keeps of one reading of a new model, a small part of the
// whole: enough to compare a row with it. A finding's text reads the model
// again.
struct ModelReading {
    std::string basic;
    std::optional<ClosureClass> closure;
    bool closureKnown = false;
    std::string_view type;
    std::string_view typeSource;
    // For a basic designation the tables hold.
    std::optional<BoundaryDimensions> standard;
};

// The readings of each distinct new model, and which of them each row has.
struct KnownModels {
    static constexpr std::uint32_t kBlank = UINT32_MAX;
    // Per row, an index into `models`, or kBlank.
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> ofRow;
    std::vector<std::span<const ModelReading>, HugePageAllocator<std::span<const ModelReading>>>
        models;
    // What the spans view: each reading thread's, made whole before a span is taken.
    std::vector<std::vector<ModelReading, HugePageAllocator<ModelReading>>> readings;

    [[nodiscard]] std::span<const ModelReading> of(std::uint32_t row) const {
        return ofRow[row] == kBlank ? std::span<const ModelReading>() : models[ofRow[row]];
    }
};

// A catalogue lists one new model under many brands: each text is read once,
// the texts shared out over the processors. Each thread keeps its readings
// in one array, so that thousands of models cost no allocation each.
KnownModels readNewModels(const Table& table, std::size_t column, std::uint32_t threads) {
    KnownModels known;
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    known.ofRow.assign(rows, KnownModels::kBlank);
    std::vector<std::string_view, HugePageAllocator<std::string_view>> texts;
    {
        std::unordered_map<std::string_view, std::uint32_t> numbers;
        numbers.reserve(rows);
        for (std::uint32_t row = 0; row < rows; ++row)
            if (const auto value = table.cell(row, column); !blank(value)) {
                const auto [it, inserted] =
                    numbers.try_emplace(*value, static_cast<std::uint32_t>(texts.size()));
                if (inserted)
                    texts.push_back(*value);
                known.ofRow[row] = it->second;
            }
    }
    // Where each text's readings lie in its thread's array.
    std::vector<std::pair<std::size_t, std::size_t>,
                HugePageAllocator<std::pair<std::size_t, std::size_t>>>
        places(texts.size());
    known.readings.resize(threads);
    {
        std::vector<std::jthread> workers;
        for (std::uint32_t t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                auto& out = known.readings[t];
                // Most texts have one reading, an ambiguous one two.
                out.reserve(2 * (texts.size() / threads + 1));
                for (std::size_t i = t; i < texts.size(); i += threads) {
                    places[i].first = out.size();
                    for (const Reading& r : read(texts[i]))
                        out.push_back(
                            {r.basic, r.closure, closureKnown(r), r.type, r.typeSource,
                             r.standardSize ? standardDimensions(r.basic) : std::nullopt});
                    places[i].second = out.size() - places[i].first;
                }
            });
    }
    known.models.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        known.models.push_back(
            std::span(known.readings[i % threads]).subspan(places[i].first, places[i].second));
    return known;
}

// Whether `other` names the bearing `model` names: the same basic
// designation, and the same closure where both say what it is.
bool sameBearing(const ModelReading& model, const Reading& other) {
    if (model.basic != other.basic)
        return false;
    return model.closure == other.closure || !model.closureKnown || !closureKnown(other);
}

class RowChecker {
  public:
    RowChecker(const Table& table, const GridColumns& columns, const CatalogueIndex& index,
               const KnownModels& newModels)
        : m_table(table), m_columns(columns), m_index(index), m_newModels(newModels) {}

    // Checks `row`, adding what it finds to `findings`.
    void check(std::uint32_t row, std::vector<Finding>& findings) {
        m_findings = &findings;
        m_row = row;
        const auto newModel = cell(GridColumn::NewModel);
        m_new = m_newModels.of(row);
        m_brandRead = false;
        checkSize();
        if (m_new.empty())
            return;
        const ModelReading* const model = &m_new.front();
        if (!agreesAtOnce(*model, KeyColumn::OldModel))
            checkAgainst(*model, GridColumn::OldModel, rememberedOld());
        // A brand model written as the new model is, after its brand word, says
        // what the new model says.
        const auto brandModel = cell(GridColumn::BrandModel);
        if (brandModel && brandModelWithoutBrand(*brandModel) != *newModel &&
            !agreesAtOnce(*model, KeyColumn::BrandModel))
            checkAgainst(*model, GridColumn::BrandModel, brandReadings());
        checkType(*model);
    }

  private:
    std::optional<std::string_view> cell(GridColumn column) const {
        return m_table.cell(m_row, m_columns[static_cast<std::size_t>(column)]);
    }
    std::string name(GridColumn column) const {
        return m_table.columns()[m_columns[static_cast<std::size_t>(column)]].name;
    }

    std::vector<Reading> readingsOf(GridColumn column) const {
        const auto value = cell(column);
        return blank(value) ? std::vector<Reading>() : read(*value);
    }

    // Read only when a check needs it: most brand models are read no other
    // way, and one the index shows unread holds no reading but a literal one.
    const std::vector<Reading>& brandReadings() {
        if (!m_brandRead) {
            if (m_index.readable(m_row, KeyColumn::BrandModel))
                m_brand = readingsOf(GridColumn::BrandModel);
            else
                m_brand.clear();
            m_brandRead = true;
        }
        return m_brand;
    }

    // The old models this checker has read, each text once. The views lie in
    // the table's text, which outlives the checker.
    const std::vector<Reading>& rememberedOld() {
        static const std::vector<Reading> none;
        const auto value = cell(GridColumn::OldModel);
        if (blank(value) || !m_index.readable(m_row, KeyColumn::OldModel))
            return none;
        const auto [it, inserted] = m_knownOld.try_emplace(*value);
        if (inserted)
            it->second = read(*value);
        return it->second;
    }

    // Whether the index shows the row's `column` holding the bearing `model`
    // names, as checkAgainst() would find: a reading of its basic designation
    // with its closure, or with any closure when the model's is not known.
    // The index keeps no more readings of a cell than the check reads.
    bool agreesAtOnce(const ModelReading& model, KeyColumn column) const {
        const auto marks = m_index.rowsByBasic(column).marksOf(m_row, model.basic);
        return std::any_of(marks.begin(), marks.end(), [&](std::uint8_t mark) {
            return !model.closureKnown || closureOfMark(mark) == model.closure;
        });
    }

    // A size cell as a number; none for Null or text that is none (reported
    // as a value the search cannot match).
    std::optional<double> size(GridColumn column) const {
        const auto value = cell(column);
        return value ? numberIn(*value) : std::nullopt;
    }

    static bool near(std::optional<double> stored, double standard) {
        return !stored || std::fabs(*stored - standard) <= kSizeTolerance + 1e-9;
    }

    void add(FindingKind kind, std::string columns, std::string stored, std::string expected,
             std::string why) {
        m_findings->push_back({m_row, kind, std::move(columns), std::move(stored),
                               std::move(expected), std::move(why)});
    }

    // The sizes stored against the standard ones of the row's designation: of
    // the new model's readings, else the brand model's; a row matching any
    // reading's standard (6220-2RS or 62202-RS) is right.
    void checkSize() {
        m_candidates.clear();
        for (const ModelReading& r : m_new)
            if (r.standard)
                m_candidates.emplace_back(r.basic, r.standard);
        if (m_candidates.empty())
            for (const Reading& r : brandReadings())
                if (r.standardSize)
                    m_candidates.emplace_back(r.basic, standardDimensions(r.basic));
        if (m_candidates.empty())
            return;
        const auto d = size(GridColumn::InnerDiameter);
        const auto D = size(GridColumn::OuterDiameter);
        const auto B = size(GridColumn::Height);
        std::optional<BoundaryDimensions> standard;
        std::string_view basic;
        for (const auto& [candidate, dims] : m_candidates) {
            if (!dims)
                continue;
            const double width = dims->totalWidth.value_or(dims->width);
            if (near(d, dims->inner) && near(D, dims->outer) && near(B, width))
                return;
            if (!standard) {
                standard = dims;
                basic = candidate;
            }
        }
        if (!standard)
            return;
        const std::string why = QCoreApplication::translate("CatalogueCheck", "%1 的标准尺寸（%2）")
                                    .arg(toQString(basic), toQString(standard->source))
                                    .toStdString();
        const auto text = [](std::optional<double> v) { return millimetreText(*v); };
        if (d && D && !near(d, standard->inner) && !near(D, standard->outer) &&
            near(d, standard->outer) && near(D, standard->inner)) {
            add(FindingKind::SizeOffStandard,
                name(GridColumn::InnerDiameter) + "," + name(GridColumn::OuterDiameter),
                text(d) + "," + text(D),
                millimetreText(standard->inner) + "," + millimetreText(standard->outer),
                tr("内径与外径对调") + "：" + why);
        } else {
            if (!near(d, standard->inner))
                add(FindingKind::SizeOffStandard, name(GridColumn::InnerDiameter), text(d),
                    millimetreText(standard->inner), why);
            if (!near(D, standard->outer))
                add(FindingKind::SizeOffStandard, name(GridColumn::OuterDiameter), text(D),
                    millimetreText(standard->outer), why);
        }
        const double width = standard->totalWidth.value_or(standard->width);
        if (near(B, width))
            return;
        std::string note = why;
        if (standard->totalWidth && near(B, standard->width))
            note = tr("存的是内圈宽度 B，高度应为总宽 T") + "：" + why;
        add(FindingKind::SizeOffStandard, name(GridColumn::Height), text(B), millimetreText(width),
            note);
    }

    void checkAgainst(const ModelReading& model, GridColumn column,
                      const std::vector<Reading>& readings) {
        if (readings.empty() ||
            std::any_of(readings.begin(), readings.end(),
                        [&](const Reading& r) { return sameBearing(model, r); }))
            return;
        const Reading& other = readings.front();
        // The new model read whole again: its first reading is `model`.
        const Reading whole = read(*cell(GridColumn::NewModel)).front();
        add(FindingKind::DesignationsDisagree, name(GridColumn::NewModel) + "," + name(column),
            std::string(*cell(column)), whole.designation(),
            QCoreApplication::translate("CatalogueCheck", "%1 读作 %2，而新型号是 %3")
                .arg(toQString(*cell(column)), toQString(describe(other)),
                     toQString(describe(whole)))
                .toStdString());
    }

    void checkType(const ModelReading& model) {
        const auto label = cell(GridColumn::BearingType);
        if (!label || model.type.empty() || typeFitsLabel(model.type, *label))
            return;
        add(FindingKind::TypeContradicts,
            name(GridColumn::NewModel) + "," + name(GridColumn::BearingType), std::string(*label),
            std::string(model.type),
            QCoreApplication::translate("CatalogueCheck", "%1 是%2（%3）")
                .arg(toQString(model.basic), toQString(model.type), toQString(model.typeSource))
                .toStdString());
    }

    const Table& m_table;
    const GridColumns& m_columns;
    const CatalogueIndex& m_index;
    const KnownModels& m_newModels;
    std::vector<Finding>* m_findings = nullptr;
    std::uint32_t m_row = 0;
    std::span<const ModelReading> m_new;
    // The standard sizes the row's sizes are held against, by basic designation.
    std::vector<std::pair<std::string_view, std::optional<BoundaryDimensions>>> m_candidates;
    std::vector<Reading> m_brand;
    bool m_brandRead = false;
    std::unordered_map<std::string_view, std::vector<Reading>> m_knownOld;
};

} // namespace

void checkDesignations(const Table& table, const GridColumns& columns, const CatalogueIndex& index,
                       std::vector<Finding>& findings) {
    // Reading designations is most of a check's work, and rows are checked
    // independently: the threads take runs of rows in turn, as many as they
    // get through (some rows take longer than others), and the runs' findings
    // are joined in row order.
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    const std::uint32_t threads =
        std::clamp<std::uint32_t>(std::thread::hardware_concurrency(), 1, 8);
    const KnownModels newModels =
        readNewModels(table, columns[static_cast<std::size_t>(GridColumn::NewModel)], threads);
    constexpr std::uint32_t kRun = 2048;
    std::vector<std::vector<Finding>> found((rows + kRun - 1) / kRun);
    std::atomic<std::size_t> nextRun = 0;
    {
        std::vector<std::jthread> workers;
        for (std::uint32_t t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                RowChecker checker(table, columns, index, newModels);
                for (std::size_t run = nextRun++; run < found.size(); run = nextRun++) {
                    const auto first = static_cast<std::uint32_t>(run * kRun);
                    const std::uint32_t end = std::min(rows, first + kRun);
                    for (std::uint32_t row = first; row < end; ++row)
                        checker.check(row, found[run]);
                }
            });
    }
    for (auto& part : found)
        findings.insert(findings.end(), std::make_move_iterator(part.begin()),
                        std::make_move_iterator(part.end()));
}

} // namespace bearing::interchange
