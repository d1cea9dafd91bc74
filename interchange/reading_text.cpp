// Readings described and compared in the user's words.
#include "interchange/reading_text.h"

#include "interchange/boundary_dimensions.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace bearing::interchange {

namespace {

constexpr std::string_view kOpen = "无密封防尘";

std::string millimetres(double value) {
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.2f", value);
    std::string text(buffer.data());
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string_view closureText(const std::optional<ClosureClass>& closure) {
    return closure ? closureMeaning(*closure) : kOpen;
}

// The codes of `group` as compared: the standard codes, or as written when unknown.
std::vector<std::string_view> codesOf(const Reading& r, SuffixGroup group) {
    std::vector<std::string_view> codes;
    for (const ReadSuffix& s : r.suffixes)
        if (s.group == group)
            codes.push_back(s.known() ? s.standard : std::string_view(s.written));
    return codes;
}

// Which standard code a group's absence means.
std::string_view absentMeaning(SuffixGroup group) {
    switch (group) {
    case SuffixGroup::Clearance:
        return "普通组";
    case SuffixGroup::Tolerance:
        return "普通级";
    default:
        return "无";
    }
}

constexpr std::array kCompared{
    SuffixGroup::ContactAngle,      SuffixGroup::InternalDesign, SuffixGroup::Cage,
    SuffixGroup::Clearance,         SuffixGroup::Tolerance,      SuffixGroup::VibrationNoise,
    SuffixGroup::HeatStabilisation, SuffixGroup::Lubrication,    SuffixGroup::TaperedBore,
    SuffixGroup::SnapRing,          SuffixGroup::Material,       SuffixGroup::Unknown,
};

} // namespace

std::string describe(const Reading& reading) {
    if (reading.system == NumberingSystem::Literal)
        return reading.written + "（" + reading.label + "）";
    std::string out(reading.type.empty() ? std::string_view("轴承") : reading.type);
    out += ' ';
    out += reading.designation();
    out += "：";
    if (const std::optional<BoundaryDimensions> size = standardDimensions(reading.basic)) {
        out += millimetres(size->inner) + "×" + millimetres(size->outer) + "×" +
               millimetres(size->totalWidth.value_or(size->width));
        out += "，";
    }
    out += closureText(reading.closure);
    if (const ReadSuffix* clearance = reading.suffix(SuffixGroup::Clearance))
        out += "，游隙 " + std::string(clearance->standard);
    if (const ReadSuffix* tolerance = reading.suffix(SuffixGroup::Tolerance))
        out += "，精度 " + std::string(tolerance->standard);
    out += "（" + reading.label + "）";
    return out;
}

std::vector<std::string> differences(const Reading& wanted, const Reading& row) {
    std::vector<std::string> out;
    if (wanted.basic != row.basic)
        out.push_back("型号 " + (row.basic.empty() ? row.written : row.basic));
    for (const ReadPrefix& prefix : row.prefixes)
        if (std::none_of(wanted.prefixes.begin(), wanted.prefixes.end(),
                         [&](const ReadPrefix& p) { return p.code == prefix.code; }))
            out.push_back(std::string(prefix.meaning) + " " + std::string(prefix.code));
    for (const ReadPrefix& prefix : wanted.prefixes)
        if (std::none_of(row.prefixes.begin(), row.prefixes.end(),
                         [&](const ReadPrefix& p) { return p.code == prefix.code; }))
            out.push_back("无前置代号 " + std::string(prefix.code));
    if (wanted.closure != row.closure)
        out.emplace_back(closureText(row.closure));
    for (const SuffixGroup group : kCompared) {
        const std::vector<std::string_view> mine = codesOf(wanted, group);
        const std::vector<std::string_view> theirs = codesOf(row, group);
        if (mine == theirs)
            continue;
        std::string phrase(group == SuffixGroup::Unknown ? "制造厂代号" : groupName(group));
        phrase += ' ';
        if (theirs.empty())
            phrase += absentMeaning(group);
        for (std::size_t i = 0; i < theirs.size(); ++i)
            phrase.append(i == 0 ? "" : " ").append(theirs[i]);
        out.push_back(std::move(phrase));
    }
    return out;
}

bool replaces(const Reading& wanted, const Reading& row) {
    if (wanted.basic.empty() || wanted.basic != row.basic || wanted.closure != row.closure)
        return false;
    const std::vector<std::string_view> angle = codesOf(wanted, SuffixGroup::ContactAngle);
    return angle.empty() || angle == codesOf(row, SuffixGroup::ContactAngle);
}

} // namespace bearing::interchange
