// GridModel: titles, markers and cell text shared by the result grids' models.
#include "app/widgets/grid_model.h"

namespace bearing {

using catalogue::GridColumn;

QColor catalogueBackground(GridColumn column) {
    switch (column) {
    case GridColumn::NewModel:
    case GridColumn::OldModel:
    case GridColumn::BrandModel:
        return {0xEE, 0xEE, 0xFF};
    case GridColumn::OuterDiameter:
    case GridColumn::InnerDiameter:
    case GridColumn::Height:
        return {0xCE, 0xE7, 0xFF};
    case GridColumn::BearingType:
    case GridColumn::Count:
        break;
    }
    return {0xDB, 0xDB, 0xDB};
}

QColor catalogueTextColour(GridColumn column) {
    return column == GridColumn::BearingType ? QColor(0x00, 0x40, 0x80) : QColor(0x00, 0x00, 0xFF);
}

GridModel::GridModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), m_titles(std::move(titles)) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(recordCount());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role != Qt::DisplayRole)
        return cellLook(index, role);
    const auto value = cellText(std::size_t(index.row()), index.column());
    if (!value)
        return {};
    return QString::fromUtf8(value->data(), qsizetype(value->size()));
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_titles.size())
        return section == m_markedColumn ? m_marker + m_titles[section] : m_titles[section];
    // The rows are marked by the indicator, not numbered.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return {};
    return QAbstractTableModel::headerData(section, orientation, role);
}

void GridModel::setSortMarker(int column, const QString& marker) {
    m_markedColumn = column;
    m_marker = marker;
    emit headerDataChanged(Qt::Horizontal, 0, int(m_titles.size()) - 1);
}

QString GridModel::plainTitle(int column) const {
    return m_titles.value(column);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

} // namespace bearing
