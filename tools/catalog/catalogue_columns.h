// What import knows of the catalogue's columns: the names a CSV gives them and how each is stored.
#pragma once

#include "catalogue/catalogue_layout.h"

#include <optional>
#include <string_view>

namespace bearing::cli {

// The catalogue column `name` stands for: the column's own name in any letter
// case, or the title the result grid shows for it (which the window's copy and
// export write). nullopt for any other name.
[[nodiscard]] std::optional<catalogue::GridColumn> catalogueColumnNamed(std::string_view name);

[[nodiscard]] std::string_view fieldOf(catalogue::GridColumn column);
[[nodiscard]] std::string_view titleOf(catalogue::GridColumn column);

// Outer diameter, inner diameter and height: stored as numbers when every value is one, so that
// they sort by size. The model, brand-model and type columns are text however numeric they
// look: a model 06204 must not become 6204.
[[nodiscard]] bool isDimension(catalogue::GridColumn column);

} // namespace bearing::cli
