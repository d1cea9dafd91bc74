// Designation keys: the form in which any maker's way of writing a model
// number compares with any other's, and the brand word that may lead it.
#pragma once

#include <string>
#include <string_view>

namespace bearing::interchange {

// Upper case; spaces, control characters, '-' and '_' left out; '.' kept only
// inside a bore size written after '/' (619/2.5), '/' only before a digit
// (62/22); full-width letters and digits, as Chinese input methods type them,
// read as their ASCII forms. "6204 2RS", "6204-2RS", "6204.2rs" and "62042RS"
// all give 62042RS; "6204/C3" and "6204C3" agree.
[[nodiscard]] std::string designationKey(std::string_view text);
// The same key appended to `key`, which is how a catalogue's keys are made
// without a string of their own each.
void appendDesignationKey(std::string& key, std::string_view text);

// The text with full-width letters, digits and signs (U+FF01 to U+FF5E) and
// the ideographic space as their ASCII forms.
[[nodiscard]] std::string asciiForms(std::string_view text);

// A designation split into the brand word leading it and the rest.
struct BrandWord {
    std::string_view brand; // as written; empty when none leads the text
    std::string_view rest;
};

// A brand of the brand list leading `text` (ignoring case), followed by a
// separator or directly by a digit: "SKF 6204", "skf6204", "TORRINGTON FAFNIR 123".
[[nodiscard]] BrandWord leadingBrand(std::string_view text);

// The brand model (DZAO) without its brand word: a listed brand, else a first
// word without digits followed by a space ("XYZ 6204") that is no bearing
// type's letters ("NU 204"); the whole value when neither leads it.
[[nodiscard]] std::string_view brandModelWithoutBrand(std::string_view brandModel);

// Whether `brandModel` begins with `brand` and one space, ignoring case: the
// brand box's rule.
[[nodiscard]] bool hasBrand(std::string_view brandModel, std::string_view brand);

} // namespace bearing::interchange
