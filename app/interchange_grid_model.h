// The interchange page's grid model: a lookup's matches, why each is there, how far its size is
// off and what differs, then the catalogue's seven columns, in rank order or the order of a
// title click, all of them or only those that replace the bearing as they are.
#pragma once

#include "app/widgets/grid_model.h"
#include "interchange/lookup.h"
#include "interchange/result_columns.h"

#include <string>
#include <vector>

namespace bearing {

class InterchangeGridModel : public GridModel {
  public:
    explicit InterchangeGridModel(QObject* parent = nullptr);

    // Shows `result` in rank order.
    void setResult(interchange::LookupResult result);
    [[nodiscard]] const interchange::LookupResult& result() const { return m_result; }
    // Shows the rows in the order `column` gives, or rank order again for std::nullopt.
    void setOrder(std::optional<interchange::ResultColumn> column, SortDirection direction);
    // Shows only the rows with nothing in 差异 and no type mark, or every row again.
    void setDirectOnly(bool directOnly);
    [[nodiscard]] bool directOnly() const { return m_directOnly; }
    // The match shown in grid row `row`: its position in the result.
    [[nodiscard]] std::size_t positionAt(int row) const { return m_order[std::size_t(row)]; }

    [[nodiscard]] std::size_t recordCount() const override { return m_order.size(); }
    [[nodiscard]] std::optional<std::string_view> cellText(std::size_t position,
                                                           int column) const override;
    [[nodiscard]] int columnOf(catalogue::GridColumn column) const override {
        return int(interchange::resultColumn(column));
    }

  protected:
    [[nodiscard]] QVariant cellLook(const QModelIndex& index, int role) const override;

  private:
    void makeOrder();

    interchange::LookupResult m_result;
    std::optional<interchange::ResultColumn> m_orderColumn;
    SortDirection m_direction = SortDirection::Ascending;
    bool m_directOnly = false;
    std::vector<std::size_t> m_order;
    // Each match's Δ, made once per result so that cells can be read as views.
    std::vector<std::string> m_deviations;
};

} // namespace bearing
