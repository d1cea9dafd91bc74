// ResultGrid: a result as a sortable grid with its title row, row indicator, title markers, and
// the context menu PopupMenu1 with copying, CSV export and the searches a row leads to. The
// search page's DBGrid1 is one, the interchange page's grid another.
#pragma once

#include "app/widgets/grid_model.h"

#include <QString>
#include <QTableView>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QContextMenuEvent;
class QMenu;

namespace bearing {

class GridTitleRow;

// Asks where to save a file, offering `suggestedPath`; an empty answer means the user cancelled.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;

// The save dialog for an export: a CSV file, or an Excel workbook when `suggestedPath` ends in
// .xlsx.
[[nodiscard]] QString askForExportFile(QWidget* parent, const QString& suggestedPath);

class ResultGrid : public QTableView {
  public:
    // Shows the rows of `model`, which it takes over; `chooseSaveFile` asks where an export goes.
    ResultGrid(GridModel* model, SaveFileChooser chooseSaveFile, QWidget* parent);
    ~ResultGrid() override;

    // `handler` receives the grid column whose title was clicked.
    void setTitleClickHandler(std::function<void(int)> handler);
    // Marks the title of `column` with `marker` and every other title with none.
    void setSortMarker(int column, std::string_view marker);

    // The context menu's entries, whose handlers the window connects.
    [[nodiscard]] QAction* copyEntry() const { return m_copy1; }
    [[nodiscard]] QAction* exportEntry() const { return m_export1; }
    [[nodiscard]] QAction* sameSizeEntry() const { return m_sameSize1; }
    [[nodiscard]] QAction* interchangeEntry() const { return m_interchange1; }

    // `handler` receives where on the screen the user asked for the context menu: under the
    // pointer for a right click, on the current cell for the menu key or Shift+F10.
    void setMenuRequestHandler(std::function<void(QPoint)> handler);
    // Opens the context menu at `at` on the screen, its entries enabled where they have rows.
    void popupMenu(QPoint at);

    // Puts the selected rows, or else the current one, on the clipboard as tab-separated text.
    void copyRows();
    // Writes every row to a CSV file the user chooses. Throws std::runtime_error naming the
    // file when it cannot be written.
    void exportRows();
    // Asks for a file named `name`, in the folder last exported to, and has `write` write it
    // there; nothing when the user cancels. `write` throws std::runtime_error when it cannot.
    void exportTo(const QString& name, const std::function<void(const QString& path)>& write);
    // Adds `entry` to the menu after 导出为CSV..., enabled while there are rows, as that is.
    void addExportEntry(QAction* entry);
    // The columns in the order the user sees them.
    [[nodiscard]] std::vector<TextColumn> shownColumns() const;
    // The file name the save dialog suggests, 轴承查询结果.csv unless set.
    void setExportName(const QString& name) { m_exportName = name; }
    // The text in `column` of the current row; empty when there is no current row.
    [[nodiscard]] QString currentRowText(int column) const;
    // The current row's designation: its brand model as stored, else its new model, else its
    // old model; empty when there is no current row.
    [[nodiscard]] QString currentDesignation() const;

    // The width that shows every cell of `column` whole, from the first thousand rows.
    using QTableView::sizeHintForColumn;

    // Shown in the cells' area while the grid has no rows; empty shows nothing.
    void setEmptyText(const QString& text);

  protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Passes a menu request on to the handler; false when there is none to take it.
    bool requestMenu(const QContextMenuEvent& request);
    // Where the menu opens when asked from the keyboard: on the current cell.
    [[nodiscard]] QPoint keyboardMenuPlace() const;
    void buildMenu();
    void updateMenu();
    // The selected rows in grid order, or else the current cell's row.
    [[nodiscard]] std::vector<std::size_t> copiedRows() const;

    GridModel* m_model = nullptr;
    GridTitleRow* m_titles = nullptr;
    // Without a parent, so keys pressed while the menu is open are its own: Esc closes it and
    // runs no keyboard command of the window.
    std::unique_ptr<QMenu> m_popupMenu1;
    std::function<void(QPoint)> m_menuRequest;
    QAction* m_copy1 = nullptr;
    QAction* m_export1 = nullptr;
    QAction* m_sameSize1 = nullptr;
    QAction* m_interchange1 = nullptr;
    std::vector<QAction*> m_moreExports;
    QString m_emptyText;
    SaveFileChooser m_chooseSaveFile;
    // The folder the save dialog starts in: the current directory, then the last one exported to.
    QString m_exportFolder;
    QString m_exportName = QString::fromUtf8("轴承查询结果.csv");
};

} // namespace bearing
