// Index keys as the engine stores them in the leaf pages of an ascending index: a flag byte
// (7F: a value follows), then the value in a form whose bytes sort as the values do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bearing::jet {

// A Long: big-endian with the sign bit flipped, so that negative values sort first.
[[nodiscard]] std::string longIndexKey(std::int32_t value);

// A text value in the Jet 4 General sort order, or nothing when the text holds a character
// whose key is not known here exactly (only ASCII letters, digits and the underscore are).
[[nodiscard]] std::optional<std::string> textIndexKey(std::string_view utf8);

// The key of an entry followed by its row's page (three bytes, big-endian) and row number.
[[nodiscard]] std::string indexEntry(std::string_view key, std::uint32_t page, unsigned row);

} // namespace bearing::jet
