// A designation's parts as the parser reads them, each with its meaning and source.
#include "interchange/explanation.h"

#include "interchange/designation_key.h"
#include "interchange/designation_parser.h"

namespace bearing::interchange {

namespace {

constexpr std::string_view kMakerSpecific = "制造厂自定的代号，含义以该厂样本为准";

DesignationPart part(std::string_view code, std::string_view meaning, std::string_view source) {
    return {std::string(code), std::string(meaning), std::string(source)};
}

DesignationPart unknown(std::string_view code) {
    return part(code, kMakerSpecific, {});
}

std::string_view leadingDigits(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return text.substr(0, end);
}

} // namespace

Explanation explain(std::string_view designation) {
    Explanation out;
    // A brand model names its brand first, listed or not ("XYZ 6204").
    const std::string_view model = brandModelWithoutBrand(designation);
    const std::string_view brand = designation.substr(0, designation.size() - model.size());
    out.brand = std::string(brand.substr(0, brand.find_last_not_of(' ') + 1));

    // A listed brand word stays with the text: it decides codes makers read differently.
    const bool listed = !leadingBrand(designation).brand.empty();
    const Reading r = readDesignation(listed ? designation : model).front();
    if (r.system == NumberingSystem::Literal) {
        out.base = unknown(r.written);
        return out;
    }
    for (const ReadPrefix& prefix : r.prefixes)
        out.prefixes.push_back(part(prefix.code, prefix.meaning, prefix.source));
    std::size_t first = 0;
    if (r.system == NumberingSystem::Current) {
        out.base = r.type.empty() ? unknown(r.basic) : part(r.basic, r.type, r.typeSource);
    } else {
        const std::string standsFor = "即 " + r.designation() + " " + std::string(r.type);
        out.base = part(leadingDigits(r.written),
                        (r.system == NumberingSystem::OldNational ? "旧型号，" : "英制厂家型号，") +
                            standsFor,
                        r.numberSource);
        first = r.impliedSuffixes;
    }
    for (std::size_t i = first; i < r.suffixes.size(); ++i) {
        const ReadSuffix& s = r.suffixes[i];
        // A combined code (P63) is one part meaning both its suffixes.
        if (i > first && r.suffixes[i - 1].written == s.written && !out.suffixes.empty()) {
            out.suffixes.back().meaning += "，" + std::string(s.meaning);
            continue;
        }
        out.suffixes.push_back(s.known() ? part(s.written, s.meaning, s.source)
                                         : unknown(s.written));
    }
    return out;
}

std::string Explanation::text() const {
    std::string out = brand.empty() ? std::string() : brand + " ";
    const auto append = [&out](const DesignationPart& part) {
        if (!out.empty() && !out.ends_with(' '))
            out += " · ";
        out += part.code + " " + part.meaning;
    };
    for (const DesignationPart& part : prefixes)
        append(part);
    append(base);
    for (const DesignationPart& part : suffixes)
        append(part);
    return out;
}

} // namespace bearing::interchange
