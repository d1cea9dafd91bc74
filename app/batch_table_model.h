// The batch page's grid model: an enquiry list's lines as batch_table gives them, the status
// cell coloured by how well the line is answered.
#pragma once

#include "app/widgets/grid_model.h"
#include "interchange/batch_lookup.h"

#include <optional>
#include <string>
#include <vector>

namespace bearing {

class BatchTableModel : public GridModel {
  public:
    explicit BatchTableModel(QObject* parent = nullptr);

    // Shows `batch`'s lines in list order, under its brand columns.
    void setBatch(interchange::BatchResult batch);
    [[nodiscard]] const interchange::BatchResult& batch() const { return m_batch; }

    [[nodiscard]] std::size_t recordCount() const override { return m_rows.size(); }
    [[nodiscard]] std::optional<std::string_view> cellText(std::size_t position,
                                                           int column) const override;
    // The text as given stands for the designation, so that the grid's entry 查找互换型号
    // opens the line on the interchange page; the catalogue's other columns are not shown.
    [[nodiscard]] int columnOf(catalogue::GridColumn column) const override;

    // The column 状态.
    static constexpr int kStatusColumn = 3;
    static constexpr int kTextColumn = 1;
    static constexpr int kReadingColumn = 2;

  protected:
    [[nodiscard]] QVariant cellLook(const QModelIndex& index, int role) const override;

  private:
    interchange::BatchResult m_batch;
    // The cells, made once per list so that they can be read as views.
    std::vector<std::vector<std::optional<std::string>>> m_rows;
};

// The colour a status is shown in, in the grid and the workbook alike.
[[nodiscard]] QColor statusBackground(interchange::EnquiryStatus status);

} // namespace bearing
