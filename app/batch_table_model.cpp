// The batch page's grid model.
#include "app/batch_table_model.h"

#include "interchange/batch_table.h"

namespace bearing {

namespace {

QStringList titlesOf(const interchange::BatchResult& batch) {
    QStringList titles;
    for (const std::string& title : interchange::batchTitles(batch))
        titles.append(QString::fromStdString(title));
    return titles;
}

} // namespace

QColor statusBackground(interchange::EnquiryStatus status) {
    const std::uint32_t rgb = interchange::statusColour(status);
    return {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
}

BatchTableModel::BatchTableModel(QObject* parent) : GridModel(titlesOf({}), parent) {}

void BatchTableModel::setBatch(interchange::BatchResult batch) {
    beginResetModel();
    m_batch = std::move(batch);
    setTitles(titlesOf(m_batch));
    m_rows.clear();
    m_rows.reserve(m_batch.lines.size());
    for (const interchange::BatchLine& line : m_batch.lines)
        m_rows.push_back(interchange::batchRow(m_batch, line));
    endResetModel();
}

std::optional<std::string_view> BatchTableModel::cellText(std::size_t position, int column) const {
    const auto& cell = m_rows[position][std::size_t(column)];
    if (!cell)
        return std::nullopt;
    return std::string_view(*cell);
}

int BatchTableModel::columnOf(catalogue::GridColumn column) const {
    return column == catalogue::GridColumn::BrandModel ? kTextColumn : -1;
}

QVariant BatchTableModel::cellLook(const QModelIndex& index, int role) const {
    const interchange::BatchLine& line = m_batch.lines[std::size_t(index.row())];
    if (role == Qt::BackgroundRole && index.column() == kStatusColumn)
        return statusBackground(line.status);
    // An unreadable line's reason is long; the whole of it is a pointer's rest away.
    if (role == Qt::ToolTipRole && index.column() == kReadingColumn)
        return QString::fromStdString(line.reading);
    return {};
}

} // namespace bearing
