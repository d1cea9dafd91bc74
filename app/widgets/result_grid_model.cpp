// The search's grid model.
#include "app/widgets/result_grid_model.h"

namespace bearing {

namespace {

QStringList catalogueTitles() {
    QStringList titles;
    for (const catalogue::ColumnInfo& column : catalogue::kGridColumns)
        titles.append(QString::fromUtf8(column.title.data(), qsizetype(column.title.size())));
    return titles;
}

} // namespace

ResultGridModel::ResultGridModel(ResultSet& resultSet, QObject* parent)
    : GridModel(catalogueTitles(), parent), m_resultSet(resultSet) {
    m_tableColumns.fill(-1);
    m_resultSet.setChangeListener([this] {
        beginResetModel();
        resolveColumns();
        endResetModel();
    });
    resolveColumns();
}

void ResultGridModel::resolveColumns() {
    for (std::size_t i = 0; i < m_tableColumns.size(); ++i) {
        m_tableColumns[i] = m_resultSet.isOpen()
                                ? m_resultSet.table().findColumn(catalogue::kGridColumns[i].field)
                                : -1;
    }
}

std::size_t ResultGridModel::recordCount() const {
    return m_resultSet.isOpen() ? m_resultSet.recordCount() : 0;
}

std::optional<std::string_view> ResultGridModel::cellText(std::size_t position, int column) const {
    const int tableColumn = m_tableColumns[std::size_t(column)];
    if (tableColumn < 0)
        return std::nullopt;
    return m_resultSet.value(position, std::size_t(tableColumn));
}

QVariant ResultGridModel::cellLook(const QModelIndex& index, int role) const {
    const auto column = static_cast<catalogue::GridColumn>(index.column());
    switch (role) {
    case Qt::BackgroundRole:
        return catalogueBackground(column);
    case Qt::ForegroundRole:
        return catalogueTextColour(column);
    default:
        return {};
    }
}

} // namespace bearing
