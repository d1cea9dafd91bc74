// Size, designation and type checks of the catalogue check.
#include "interchange/designation_checks.h"

#include "catalogue/catalogue_layout.h"
#include "interchange/boundary_dimensions.h"
#include "interchange/catalogue_types.h"
#include "interchange/designation_key.h"
#include "interchange/designation_parser.h"
#include "interchange/reading_text.h"
#include "interchange/size_text.h"
#include "table/number_text.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <unordered_map>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

// A stored size further than this from the standard is another bearing's.
constexpr double kSizeTolerance = 0.05;

std::string tr(const char* text) {
    return QCoreApplication::translate("CatalogueCheck", text).toStdString();
}

class RowChecker {
  public:
    RowChecker(const Table& table, const GridColumns& columns, std::vector<Finding>& findings)
        : m_table(table), m_columns(columns), m_findings(findings) {}

    void check(std::uint32_t row) {
        m_row = row;
        m_new = &remembered(GridColumn::NewModel);
        m_brandRead = false;
        checkSize();
        const Reading* const model = first(*m_new);
        if (!model)
            return;
        checkAgainst(*model, GridColumn::OldModel, remembered(GridColumn::OldModel));
        // A brand model written as the new model is, after its brand word, says
        // what the new model says.
        const auto brandModel = cell(GridColumn::BrandModel);
        if (brandModel && brandModelWithoutBrand(*brandModel) != *cell(GridColumn::NewModel))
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
        if (!value || value->find_first_not_of(' ') == std::string_view::npos)
            return {};
        return read(*value);
    }

    // Read only when a check needs it: most brand models are read no other way.
    const std::vector<Reading>& brandReadings() {
        if (!m_brandRead) {
            m_brand = readingsOf(GridColumn::BrandModel);
            m_brandRead = true;
        }
        return m_brand;
    }

    static std::vector<Reading> read(std::string_view text) {
        std::vector<Reading> readings = readDesignation(text);
        std::erase_if(readings,
                      [](const Reading& r) { return r.system == NumberingSystem::Literal; });
        return readings;
    }

    // A catalogue lists one new or old model under many brands: each is read
    // once. The views lie in the table's text, which outlives the checker.
    const std::vector<Reading>& remembered(GridColumn column) {
        static const std::vector<Reading> none;
        const auto value = cell(column);
        if (!value || value->find_first_not_of(' ') == std::string_view::npos)
            return none;
        auto& known = m_known[column == GridColumn::NewModel ? 0 : 1];
        const auto [it, inserted] = known.try_emplace(*value);
        if (inserted)
            it->second = read(*value);
        return it->second;
    }

    static const Reading* first(const std::vector<Reading>& readings) {
        return readings.empty() ? nullptr : &readings.front();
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
        m_findings.push_back({m_row, kind, std::move(columns), std::move(stored),
                              std::move(expected), std::move(why)});
    }

    // The sizes stored against the standard ones of the row's designation: of
    // the new model's readings, else the brand model's; a row matching any
    // reading's standard (6220-2RS or 62202-RS) is right.
    void checkSize() {
        std::vector<const Reading*> candidates;
        for (const Reading& r : *m_new)
            if (r.standardSize)
                candidates.push_back(&r);
        if (candidates.empty())
            for (const Reading& r : brandReadings())
                if (r.standardSize)
                    candidates.push_back(&r);
        if (candidates.empty())
            return;
        const auto d = size(GridColumn::InnerDiameter);
        const auto D = size(GridColumn::OuterDiameter);
        const auto B = size(GridColumn::Height);
        std::optional<BoundaryDimensions> standard;
        const Reading* reading = nullptr;
        for (const Reading* r : candidates) {
            const auto dims = standardDimensions(r->basic);
            if (!dims)
                continue;
            const double width = dims->totalWidth.value_or(dims->width);
            if (near(d, dims->inner) && near(D, dims->outer) && near(B, width))
                return;
            if (!standard) {
                standard = dims;
                reading = r;
            }
        }
        if (!standard)
            return;
        const std::string why = QCoreApplication::translate("CatalogueCheck", "%1 的标准尺寸（%2）")
                                    .arg(toQString(reading->basic), toQString(standard->source))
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

    // Whether `other` names the bearing `model` names: the same basic
    // designation, and the same closure where both say what it is.
    static bool sameBearing(const Reading& model, const Reading& other) {
        if (model.basic != other.basic)
            return false;
        return model.closure == other.closure || !closureKnown(model) || !closureKnown(other);
    }

    // An open bearing's reading says it is open only when every suffix was read.
    static bool closureKnown(const Reading& reading) {
        return reading.closure ||
               std::none_of(reading.suffixes.begin(), reading.suffixes.end(),
                            [](const ReadSuffix& s) { return s.group == SuffixGroup::Unknown; });
    }

    void checkAgainst(const Reading& model, GridColumn column,
                      const std::vector<Reading>& readings) {
        if (readings.empty() ||
            std::any_of(readings.begin(), readings.end(),
                        [&](const Reading& r) { return sameBearing(model, r); }))
            return;
        const Reading& other = readings.front();
        add(FindingKind::DesignationsDisagree, name(GridColumn::NewModel) + "," + name(column),
            std::string(*cell(column)), model.designation(),
            QCoreApplication::translate("CatalogueCheck", "%1 读作 %2，而新型号是 %3")
                .arg(toQString(*cell(column)), toQString(describe(other)),
                     toQString(describe(model)))
                .toStdString());
    }

    void checkType(const Reading& model) {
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
    std::vector<Finding>& m_findings;
    std::uint32_t m_row = 0;
    const std::vector<Reading>* m_new = nullptr;
    std::vector<Reading> m_brand;
    bool m_brandRead = false;
    // Readings of the new and the old models seen so far, by their text.
    std::array<std::unordered_map<std::string_view, std::vector<Reading>>, 2> m_known;
};

} // namespace

void checkDesignations(const Table& table, const GridColumns& columns,
                       std::vector<Finding>& findings) {
    // Reading designations is most of a check's work, and rows are read
    // independently: each thread takes an equal run of rows, and the runs'
    // findings are joined in row order.
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    const std::uint32_t threads =
        std::clamp<std::uint32_t>(std::thread::hardware_concurrency(), 1, 8);
    const std::uint32_t share = (rows + threads - 1) / threads;
    std::vector<std::vector<Finding>> found(threads);
    {
        std::vector<std::jthread> workers;
        for (std::uint32_t t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                RowChecker checker(table, columns, found[t]);
                const std::uint32_t end = std::min(rows, (t + 1) * share);
                for (std::uint32_t row = t * share; row < end; ++row)
                    checker.check(row);
            });
    }
    for (auto& part : found)
        findings.insert(findings.end(), std::make_move_iterator(part.begin()),
                        std::make_move_iterator(part.end()));
}

} // namespace bearing::interchange
