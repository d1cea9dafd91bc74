// The small catalogue the index fuzz target and its seed writer share: rows of
// the near collisions a lookup must tell apart (a base inside a longer series,
// a number inside an old number, run-together and one-sided closures, contact
// and non-contact seals and shields, a number of both systems, variants).
#pragma once

#include "catalogue/catalogue_layout.h"
#include "interchange/catalogue_index.h"
#include "table/table.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace bearing::fuzz {

inline std::shared_ptr<const Table> indexCatalogue() {
    constexpr std::string_view kDeep = "深沟球轴承 0类";
    constexpr std::string_view kAngular = "角接触球轴承 6类";
    constexpr std::string_view kTapered = "圆锥滚子轴承 7类";
    constexpr std::string_view kRoller = "圆柱滚子轴承 2类";
    using Row = std::array<std::optional<std::string_view>, 7>;
    // newNO, oldNO, DZAO, WJIN, NJIN, GDU, BTYPE
    static constexpr std::array<Row, 16> kRows{{
        {"623", "23", "SKF 623", "10", "3", "4", kDeep},
        {"6230", "230", "SKF 6230", "270", "150", "45", kDeep},
        {"6204", "204", "SKF 6204", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "NSK 6204DDU", "47", "20", "14", kDeep},
        {"6204-2RS", "180204", "KBC 6204DD", "47", "20", "14", kDeep},
        {"6204-2RZ", "160204", "SKF 6204-2RZ", "47", "20", "14", kDeep},
        {"6204-Z", "60204", "FAG 6204-Z", "47", "20", "14", kDeep},
        {"6204-2Z", "80204", "NTN 6204ZZ", "47", "20", "14", kDeep},
        {"6204/C3", std::nullopt, "SKF 6204/C3", "47", "20", "14", kDeep},
        {"16004", "7000104", "SKF 16004", "42", "20", "8", kDeep},
        {"6220-2RS", "180220", "ZWZ 62202RS", "180", "100", "34", kDeep},
        {"7204C", "36204", "NSK 7204C", "47", "20", "14", kAngular},
        {"30204", "7204E", "TIMKEN 30204", "47", "20", "15.25", kTapered},
        {"NU220E", "32220E", "SKF NU220ECP", "180", "100", "34", kRoller},
        {"NU2204E", "32504E", "FAG NU2204-E-TVP2", "47", "20", "18", kRoller},
        {std::nullopt, std::nullopt, "XYZ 1/2\"", "bis 14", std::nullopt, "?", std::nullopt},
    }};
    std::vector<Column> columns;
    for (const auto& info : catalogue::kGridColumns)
        columns.push_back({std::string(info.field)});
    auto table = std::make_shared<Table>(std::string(catalogue::kTableName), std::move(columns));
    for (const Row& row : kRows)
        for (const auto& cell : row) {
            if (cell)
                table->appendText(*cell);
            else
                table->appendNull();
        }
    return table;
}

} // namespace bearing::fuzz
