// The catalogue check: every check over the table, its findings by row.
#include "interchange/catalogue_check.h"

#include "interchange/designation_checks.h"
#include "interchange/value_checks.h"
#include "platform/beside.h"

#include <QCoreApplication>

#include <algorithm>

namespace bearing::interchange {

namespace {

std::string tr(const char* text) {
    return QCoreApplication::translate("CatalogueCheck", text).toStdString();
}

} // namespace

std::string findingKindText(FindingKind kind) {
    switch (kind) {
    case FindingKind::SizeOffStandard:
        return tr("尺寸与标准不符");
    case FindingKind::DesignationsDisagree:
        return tr("型号之间不一致");
    case FindingKind::TypeContradicts:
        return tr("轴承类型与型号不符");
    case FindingKind::BrandWord:
        return tr("品牌词不对");
    case FindingKind::DuplicateBrandModel:
        return tr("品牌型号重复且值不同");
    case FindingKind::EmptyKeys:
        return tr("没有任何型号");
    case FindingKind::UnmatchableValue:
        return tr("查询无法按预期匹配的值");
    case FindingKind::Count:
        break;
    }
    return {};
}

std::vector<Finding> checkCatalogue(const Table& table, const GridColumns& columns,
                                    const CatalogueIndex& index) {
    // The checks of values and keys read no designation: they run on another
    // core meanwhile.
    std::vector<Finding> valueFindings;
    auto values = startBeside([&] {
        checkValues(table, columns, valueFindings);
        checkBrandWords(table, columns, valueFindings);
        checkKeys(table, columns, valueFindings);
    });
    std::vector<Finding> findings;
    checkDesignations(table, columns, index, findings);
    values.get();
    findings.insert(findings.end(), std::make_move_iterator(valueFindings.begin()),
                    std::make_move_iterator(valueFindings.end()));
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.row != b.row ? a.row < b.row : a.kind < b.kind;
    });
    return findings;
}

std::array<std::size_t, kFindingKinds> countByKind(const std::vector<Finding>& findings) {
    std::array<std::size_t, kFindingKinds> counts{};
    for (const Finding& finding : findings)
        ++counts[static_cast<std::size_t>(finding.kind)];
    return counts;
}

} // namespace bearing::interchange
