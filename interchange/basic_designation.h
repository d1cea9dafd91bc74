// The basic designation at the start of a designation's text: its bearing type
// by the type tables, its dimension series and bore by the bore rules.
#pragma once

#include "interchange/designation_tables.h"
#include "interchange/reading.h"

#include <string_view>

namespace bearing::interchange {

// The type letters leading `text`, longest first; empty when a digit leads it.
[[nodiscard]] std::string_view typeLetters(std::string_view text);

// The type of the basic designation `letters` + `digits` (+ a size after '/'
// when `slash`); nullptr when no type table entry fits it.
[[nodiscard]] const BaseType* typeOf(std::string_view letters, std::string_view digits, bool slash);

// Fills `r`'s basic designation, type, series and bore. `listed`: whether the
// dimension tables hold the basic designation, as looked up already.
void fillBasic(const BaseType& type, std::string_view letters, std::string_view digits,
               std::string_view slash, bool listed, Reading& r);

} // namespace bearing::interchange
