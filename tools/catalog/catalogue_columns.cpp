// What import knows of the catalogue's columns.
#include "tools/catalog/catalogue_columns.h"

#include "table/text_rules.h"

namespace bearing::cli {

std::optional<catalogue::GridColumn> catalogueColumnNamed(std::string_view name) {
    for (std::size_t i = 0; i < catalogue::kGridColumns.size(); ++i) {
        const catalogue::ColumnInfo& info = catalogue::kGridColumns[i];
        if (equalsIgnoringAsciiCase(name, info.field) || name == info.title)
            return static_cast<catalogue::GridColumn>(i);
    }
    return std::nullopt;
}

std::string_view fieldOf(catalogue::GridColumn column) {
    return catalogue::kGridColumns[static_cast<std::size_t>(column)].field;
}

std::string_view titleOf(catalogue::GridColumn column) {
    return catalogue::kGridColumns[static_cast<std::size_t>(column)].title;
}

bool isDimension(catalogue::GridColumn column) {
    using enum catalogue::GridColumn;
    return column == OuterDiameter || column == InnerDiameter || column == Height;
}

} // namespace bearing::cli
