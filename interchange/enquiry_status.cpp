// The status of an enquiry line.
#include "interchange/enquiry_status.h"

namespace bearing::interchange {

std::string_view statusLabel(EnquiryStatus status) {
    switch (status) {
    case EnquiryStatus::Identical:
        return "完全相同";
    case EnquiryStatus::Replaceable:
        return "可替换";
    case EnquiryStatus::SizeOnly:
        return "仅尺寸相同";
    case EnquiryStatus::Ambiguous:
        return "有歧义";
    case EnquiryStatus::NotFound:
        return "未找到";
    case EnquiryStatus::Unreadable:
        return "无法识别";
    }
    return {};
}

std::uint32_t statusColour(EnquiryStatus status) {
    switch (status) {
    case EnquiryStatus::Identical:
        return 0xC6EFCE;
    case EnquiryStatus::Replaceable:
        return 0xE2F0D9;
    case EnquiryStatus::SizeOnly:
        return 0xFFEB9C;
    case EnquiryStatus::Ambiguous:
        return 0xFCE4D6;
    case EnquiryStatus::NotFound:
        return 0xFFC7CE;
    case EnquiryStatus::Unreadable:
        return 0xD9D9D9;
    }
    return 0xFFFFFF;
}

EnquiryStatus enquiryStatus(const StatusFacts& facts) {
    if (!facts.readable)
        return EnquiryStatus::Unreadable;
    if (facts.readings > 1)
        return EnquiryStatus::Ambiguous;
    if (facts.wholeDesignation)
        return EnquiryStatus::Identical;
    if (facts.otherDesignation)
        return EnquiryStatus::Replaceable;
    if (facts.size)
        return EnquiryStatus::SizeOnly;
    return EnquiryStatus::NotFound;
}

} // namespace bearing::interchange
