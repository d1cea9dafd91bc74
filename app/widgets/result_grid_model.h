// The search's grid model: the rows of the open result set in the seven catalogue columns.
#pragma once

#include "app/widgets/grid_model.h"
#include "db/result_set.h"

#include <array>

namespace bearing {

class ResultGridModel : public GridModel {
  public:
    // Follows `resultSet` through its change listener, which it takes over.
    explicit ResultGridModel(ResultSet& resultSet, QObject* parent = nullptr);

    [[nodiscard]] std::size_t recordCount() const override;
    [[nodiscard]] std::optional<std::string_view> cellText(std::size_t position,
                                                           int column) const override;
    [[nodiscard]] int columnOf(catalogue::GridColumn column) const override { return int(column); }

  protected:
    [[nodiscard]] QVariant cellLook(const QModelIndex& index, int role) const override;

  private:
    // Table column of each grid column, resolved by field name once per opened set.
    void resolveColumns();

    ResultSet& m_resultSet;
    std::array<int, catalogue::kGridColumns.size()> m_tableColumns{};
};

} // namespace bearing
