// GridModel: what a result grid shows, the search's rows or a lookup's: text under titles, one
// title marked by the sort, and where the catalogue's columns stand among them.
#pragma once

#include "app/widgets/grid_text.h"
#include "catalogue/catalogue_layout.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

namespace bearing {

// The colours of a catalogue column's cells, as the search's grid has them.
[[nodiscard]] QColor catalogueBackground(catalogue::GridColumn column);
[[nodiscard]] QColor catalogueTextColour(catalogue::GridColumn column);

class GridModel : public QAbstractTableModel, public TextRows {
  public:
    GridModel(QStringList titles, QObject* parent);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index,
                                int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The sorted column's title carries `marker` ahead of it; every other title none.
    void setSortMarker(int column, const QString& marker);
    // The title of `column` without its marker.
    [[nodiscard]] QString plainTitle(int column) const;

    // The grid column that shows `column` of the catalogue.
    [[nodiscard]] virtual int columnOf(catalogue::GridColumn column) const = 0;

  protected:
    // New titles, for a model whose columns change with its rows; within a model reset.
    void setTitles(QStringList titles) { m_titles = std::move(titles); }
    // A cell's colours and anything else beside its text, for `role`.
    [[nodiscard]] virtual QVariant cellLook(const QModelIndex& index, int role) const = 0;

  private:
    QStringList m_titles;
    int m_markedColumn = -1;
    QString m_marker;
};

} // namespace bearing
