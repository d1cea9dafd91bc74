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
