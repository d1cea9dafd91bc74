#include "jet/jet_index_keys.h"

#include <array>

namespace bearing::jet {
namespace {

constexpr char kValueFollows = 0x7F;
constexpr char kEndOfText = 0x01;      // after the characters' codes
constexpr char kEndOfExtraText = 0x00; // after the (here always empty) accent and case codes

// The General sort order folds case: a letter has one code whatever its case, and letters
// and digits have one byte each. The codes are those the engine wrote into the name index
// of its own files (tests/data/engine-written: every digit, and every letter but K, W and
// Z, in the names of V2000-empty.mdb, V2000-test.mdb, V2003-numeric.mdb and
// access-written-jet4.mdb); K, W and Z, and the sequence of the whole alphabet, are those
// of mdbtools' table of this sort order (libmdb/index.c, idx_to_text_ling), which agrees
// with every code the engine's files show.
constexpr std::array<unsigned char, 10> kDigitCodes{0x36, 0x38, 0x3A, 0x3C, 0x3E,
                                                    0x40, 0x42, 0x44, 0x46, 0x48};
constexpr std::array<unsigned char, 26> kLetterCodes{
    0x4A, 0x4C, 0x4D, 0x4F, 0x51, 0x53, 0x55, 0x57, 0x59, 0x5B, 0x5C, 0x5E, 0x60,
    0x62, 0x64, 0x66, 0x68, 0x69, 0x6B, 0x6D, 0x6F, 0x71, 0x73, 0x75, 0x76, 0x78};
// The underscore takes two bytes (f_75A72A8786B149369D90EB962DAB8A2C_Data in
// access-written-jet4.mdb).
constexpr std::string_view kUnderscoreCode{"\x2B\x03", 2};

} // namespace

std::string longIndexKey(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    std::string key(1, kValueFollows);
    for (int shift = 24; shift >= 0; shift -= 8)
        key.push_back(static_cast<char>(bits >> shift));
    return key;
}

std::optional<std::string> textIndexKey(std::string_view utf8) {
    std::string key(1, kValueFollows);
    for (const char c : utf8) {
        if (c >= '0' && c <= '9')
            key.push_back(static_cast<char>(kDigitCodes[c - '0']));
        else if (c >= 'A' && c <= 'Z')
            key.push_back(static_cast<char>(kLetterCodes[c - 'A']));
        else if (c >= 'a' && c <= 'z')
            key.push_back(static_cast<char>(kLetterCodes[c - 'a']));
        else if (c == '_')
            key += kUnderscoreCode;
        else
            return std::nullopt;
    }
    key.push_back(kEndOfText);
    key.push_back(kEndOfExtraText);
    return key;
}

std::string indexEntry(std::string_view key, std::uint32_t page, unsigned row) {
    std::string entry(key);
    entry.push_back(static_cast<char>(page >> 16));
    entry.push_back(static_cast<char>(page >> 8));
    entry.push_back(static_cast<char>(page));
    entry.push_back(static_cast<char>(row));
    return entry;
}

} // namespace bearing::jet
