// Value, brand word and key checks of the catalogue check.
#include "interchange/value_checks.h"

#include "catalogue/catalogue_layout.h"
#include "interchange/designation_key.h"
#include "platform/huge_pages.h"
#include "table/number_text.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <algorithm>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

std::string tr(const char* text) {
    return QCoreApplication::translate("CatalogueCheck", text).toStdString();
}

std::optional<std::string_view> cellOf(const Table& table, const GridColumns& columns,
                                       std::uint32_t row, GridColumn column) {
    return table.cell(row, columns[static_cast<std::size_t>(column)]);
}

std::string_view nameOf(const Table& table, const GridColumns& columns, GridColumn column) {
    return table.columns()[columns[static_cast<std::size_t>(column)]].name;
}

bool isSize(GridColumn column) {
    return column == GridColumn::OuterDiameter || column == GridColumn::InnerDiameter ||
           column == GridColumn::Height;
}

bool listedType(std::string_view type) {
    return std::find(catalogue::kTypes.begin(), catalogue::kTypes.end(), type) !=
           catalogue::kTypes.end();
}

// A brand model `row` repeats from `first`, reported where their values differ.
void reportRepeat(const Table& table, const GridColumns& columns, std::uint32_t row,
                  std::uint32_t first, std::vector<Finding>& findings) {
    std::string names;
    std::string values;
    std::string earlier;
    for (std::size_t c = 0; c < static_cast<std::size_t>(GridColumn::Count); ++c) {
        const auto column = static_cast<GridColumn>(c);
        const auto mine = cellOf(table, columns, row, column);
        const auto theirs = cellOf(table, columns, first, column);
        if (mine == theirs)
            continue;
        const char* const comma = names.empty() ? "" : ",";
        names += comma + std::string(nameOf(table, columns, column));
        values += comma + std::string(mine.value_or(""));
        earlier += comma + std::string(theirs.value_or(""));
    }
    if (!names.empty())
        findings.push_back(
            {row, FindingKind::DuplicateBrandModel, names, values, earlier,
             QCoreApplication::translate("CatalogueCheck", "同一品牌型号已在第 %1 行，值不同")
                 .arg(first + 1)
                 .toStdString()});
}

// Whether full-width forms stand in `value` where ASCII ones belong: none can
// in plain ASCII, most of a catalogue, which is passed without a copy.
bool hasFullWidthForms(std::string_view value) {
    return std::any_of(value.begin(), value.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) &&
           asciiForms(value) != value;
}

} // namespace

void checkValues(const Table& table, const GridColumns& columns, std::vector<Finding>& findings) {
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    for (std::size_t c = 0; c < static_cast<std::size_t>(GridColumn::Count); ++c) {
        const auto column = static_cast<GridColumn>(c);
        const std::string name(nameOf(table, columns, column));
        const bool storedAsText = table.columns()[columns[c]].kind == ValueKind::Text;
        for (std::uint32_t row = 0; row < rows; ++row) {
            const auto value = cellOf(table, columns, row, column);
            if (!value || value->empty())
                continue;
            const auto add = [&](std::string expected, const char* why) {
                findings.push_back({row, FindingKind::UnmatchableValue, name, std::string(*value),
                                    std::move(expected), tr(why)});
            };
            if (column == GridColumn::BearingType) {
                // One listed label ends in a space that belongs to it.
                if (!listedType(*value))
                    add(listedType(trimmed(*value)) ? std::string(trimmed(*value)) : std::string(),
                        "类型框只列出固定的类型名称，选类型查询找不到这一行");
                continue;
            }
            if (hasFullWidthForms(*value)) {
                add(asciiForms(*value), "含全角字符：输入法打出的半角字母数字找不到这一行");
                continue;
            }
            if (trimmed(*value) != *value) {
                add(std::string(trimmed(*value)),
                    isSize(column) ? "尺寸前后有空格：按尺寸查询找不到这一行"
                                   : "值前后有空格：按品牌或整个值查询找不到这一行");
                continue;
            }
            if (isSize(column) && storedAsText) {
                const auto number = numberIn(*value);
                if (!number)
                    add({}, "尺寸不是数字：按尺寸查询找不到这一行，也无法与标准尺寸比较");
                else if (formatDouble(*number) != *value)
                    add(formatDouble(*number), "尺寸按文字保存，查询只认数字的通常写法");
            }
        }
    }
}

void checkBrandWords(const Table& table, const GridColumns& columns,
                     std::vector<Finding>& findings) {
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    const std::string name(nameOf(table, columns, GridColumn::BrandModel));
    for (std::uint32_t row = 0; row < rows; ++row) {
        const auto value = cellOf(table, columns, row, GridColumn::BrandModel);
        if (!value || trimmed(*value).empty())
            continue;
        // Full-width writing is reported as a value the search cannot match.
        if (hasFullWidthForms(*value))
            continue;
        const std::string_view model = trimmed(*value);
        const auto add = [&](std::string expected, std::string why) {
            findings.push_back({row, FindingKind::BrandWord, name, std::string(*value),
                                std::move(expected), std::move(why)});
        };
        const BrandWord brand = leadingBrand(model);
        if (!brand.brand.empty()) {
            if (brand.rest.empty() || brand.rest.front() != ' ')
                add(std::string(brand.brand) + " " +
                        std::string(trimmed(brand.rest.substr(
                            std::min(brand.rest.find_first_not_of("-_"), brand.rest.size())))),
                    tr("品牌词后应有一个空格：选品牌查询找不到这一行"));
            continue;
        }
        const std::size_t space = model.find(' ');
        const std::string_view word = model.substr(0, space);
        if (space == std::string_view::npos ||
            std::any_of(word.begin(), word.end(), isAsciiDigit) ||
            brandModelWithoutBrand(model) == model)
            add({}, tr("没有品牌词：品牌型号应以品牌列表中的品牌开头，如 SKF 6204"));
        else
            add({}, QCoreApplication::translate("CatalogueCheck",
                                                "品牌“%1”不在品牌列表中：选品牌查询找不到这一行")
                        .arg(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())))
                        .toStdString());
    }
}

void checkKeys(const Table& table, const GridColumns& columns, std::vector<Finding>& findings) {
    const auto rows = static_cast<std::uint32_t>(table.rowCount());
    const auto blank = [&](std::uint32_t row, GridColumn column) {
        const auto value = cellOf(table, columns, row, column);
        return !value || trimmed(*value).empty();
    };
    const std::string keyNames = std::string(nameOf(table, columns, GridColumn::NewModel)) + "," +
                                 std::string(nameOf(table, columns, GridColumn::OldModel)) + "," +
                                 std::string(nameOf(table, columns, GridColumn::BrandModel));
    // Each brand model by the hash of its text as the brand box compares it
    // (trimmed, ASCII letters in either case alike): rows of one text lie
    // together, in row order, so the first of them is the one the others repeat.
    std::vector<KeyedRow, HugePageAllocator<KeyedRow>> byText;
    byText.reserve(rows);
    std::string scratch;
    for (std::uint32_t row = 0; row < rows; ++row) {
        if (blank(row, GridColumn::NewModel) && blank(row, GridColumn::OldModel) &&
            blank(row, GridColumn::BrandModel)) {
            findings.push_back({row,
                                FindingKind::EmptyKeys,
                                keyNames,
                                {},
                                {},
                                tr("新型号、旧型号和品牌型号都是空的：任何型号都查不到这一行")});
            continue;
        }
        if (blank(row, GridColumn::BrandModel))
            continue;
        const std::string_view text = trimmed(*cellOf(table, columns, row, GridColumn::BrandModel));
        scratch.assign(text);
        std::transform(scratch.begin(), scratch.end(), scratch.begin(), asciiUpper);
        byText.push_back({keyHash(scratch), row});
    }
    std::sort(byText.begin(), byText.end());
    const auto brandModel = [&](std::uint32_t row) {
        return trimmed(*cellOf(table, columns, row, GridColumn::BrandModel));
    };
    for (auto group = byText.begin(); group != byText.end();) {
        const auto end = std::find_if(
            group, byText.end(), [&](const KeyedRow& keyed) { return keyed.hash != group->hash; });
        for (auto it = group + 1; it != end; ++it) {
            const auto earlier = std::find_if(group, it, [&](const KeyedRow& keyed) {
                return equalsIgnoringAsciiCase(brandModel(keyed.row), brandModel(it->row));
            });
            if (earlier != it)
                reportRepeat(table, columns, it->row, earlier->row, findings);
        }
        group = end;
    }
}

} // namespace bearing::interchange
