// One row of a lookup's result explained.
#include "interchange/match_explanation.h"

#include "interchange/explanation.h"
#include "table/text_rules.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace bearing::interchange {

namespace {

using catalogue::GridColumn;

// A cell without its padding; Null reads as empty.
std::string_view trimmedCell(std::optional<std::string_view> cell) {
    return trimmed(cell.value_or(std::string_view()));
}

std::string sizesOf(const LookupResult& result, std::size_t position) {
    constexpr std::array<std::pair<const char*, GridColumn>, 3> kSizes{{
        {"d", GridColumn::InnerDiameter},
        {"D", GridColumn::OuterDiameter},
        {"B", GridColumn::Height},
    }};
    std::string out;
    for (const auto& [name, column] : kSizes) {
        const std::string_view value = trimmedCell(result.value(position, column));
        if (!value.empty())
            out += " " + std::string(name) + std::string(value);
    }
    return out;
}

} // namespace

std::string explainMatch(const LookupResult& result, std::size_t position) {
    std::string_view designation;
    GridColumn named = GridColumn::Count;
    for (const GridColumn column : catalogue::kDesignationColumns) {
        designation = trimmedCell(result.value(position, column));
        if (!designation.empty()) {
            named = column;
            break;
        }
    }
    // An old model number follows the former national scheme, which the explanation does not read.
    if (designation.empty() || named == GridColumn::OldModel)
        return {};
    const Explanation explanation = explain(designation);
    std::string out = std::string(designation) + ":";
    const auto append = [&out](const DesignationPart& part, const std::string& sizes) {
        out += out.ends_with(':') ? " " : " · ";
        out += part.code + " " + part.meaning + sizes;
    };
    for (const DesignationPart& part : explanation.prefixes)
        append(part, {});
    append(explanation.base, sizesOf(result, position));
    for (const DesignationPart& part : explanation.suffixes)
        append(part, {});
    if (result[position].typeDiffers) {
        const QString type = QString::fromUtf8(
            std::string(trimmedCell(result.value(position, GridColumn::BearingType))).c_str());
        const QString starting = QString::fromStdString(result.request().startingType).trimmed();
        out += " · " + QCoreApplication::translate(
                           "Interchange", "类型“%1”与起始型号的“%2”不同：尺寸相同，不能互换")
                           .arg(type, starting)
                           .toStdString();
    }
    return out;
}

} // namespace bearing::interchange
