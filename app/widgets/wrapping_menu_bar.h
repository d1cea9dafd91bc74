// MainMenu1: a menu bar that wraps its entries onto further rows when the window is too narrow for
// them, as a desktop menu bar does, instead of hiding the last ones behind an overflow button.
#pragma once

#include <QList>
#include <QMenuBar>
#include <QPointer>

namespace bearing {

class WrappingMenuBar final : public QMenuBar {
    Q_OBJECT

  public:
    explicit WrappingMenuBar(QWidget* parent);

    // The bar holds every entry, in menu order; rows of its own show the visible ones.
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

    // The rows showing the entries, top to bottom; accessibility tools see the entries there,
    // where they are drawn.
    [[nodiscard]] QList<QMenuBar*> shownRows() const;

  protected:
    void actionEvent(QActionEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The visible entries split into rows no wider than `width`, in menu order; an entry wider
    // than a row has a row of its own.
    [[nodiscard]] QList<QList<QAction*>> wrap(int width) const;
    [[nodiscard]] int rowHeight() const;
    void placeRows();

    // Keyboard navigation across the rows: Alt alone or F10 highlights the first entry, the arrow
    // keys move within and between rows, Enter or Space chooses, Esc leaves.
    [[nodiscard]] bool keyInWindow(QObject* receiver, QEvent* event);
    [[nodiscard]] bool keyInRow(QMenuBar* row, QKeyEvent* event);
    [[nodiscard]] QMenuBar* navigatedRow() const;
    void startNavigation();
    void highlight(QAction* entry);
    void stopNavigation();
    void moveAlong(int step);
    void moveAcross(int step);

    // Measures rows with the bar's own font and style, never shown.
    QMenuBar* m_probe = nullptr;
    QList<QMenuBar*> m_rows;
    // Alt was pressed and nothing else since.
    bool m_altAlone = false;
    QPointer<QWidget> m_focusBefore;
};

} // namespace bearing
