// MainMenu1: a menu bar whose entries wrap onto further rows.
#include "app/widgets/wrapping_menu_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace bearing {

namespace {

// Qt's own Alt navigation, which each of the bars (the rows and the bar holding the entries) would
// start for itself; the rows are navigated as one bar by the WrappingMenuBar instead.
class NoAltNavigationStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* barStyle() {
    // Shared by every bar and kept for the program's life: a widget's style must outlive it.
    static QStyle* const style = new NoAltNavigationStyle;
    return style;
}

QMenuBar* plainBar(QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    // A desktop that moves menus to a global bar would take the rows out of the window.
    bar->setNativeMenuBar(false);
    bar->setStyle(barStyle());
    return bar;
}

// What accessibility tools see of the bar: its rows, whose entries report where they are drawn.
// Qt's own view of the bar would list the entries at the places of its single hidden row, the
// later ones beyond the window's right edge.
class AccessibleWrappingMenuBar final : public QAccessibleWidget {
  public:
    explicit AccessibleWrappingMenuBar(WrappingMenuBar* bar)
        : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    [[nodiscard]] int childCount() const override { return int(rows().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QMenuBar*> shown = rows();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1
                                : int(rows().indexOf(qobject_cast<QMenuBar*>(child->object())));
    }

  private:
    [[nodiscard]] QList<QMenuBar*> rows() const {
        return static_cast<const WrappingMenuBar*>(widget())->shownRows();
    }
};

QAccessibleInterface* accessibleWrappingMenuBar(const QString& className, QObject* object) {
    if (className != QLatin1String(WrappingMenuBar::staticMetaObject.className()))
        return nullptr;
    return new AccessibleWrappingMenuBar(static_cast<WrappingMenuBar*>(object));
}

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int centreOf(const QMenuBar* row, QAction* entry) {
    return row->actionGeometry(entry).center().x();
}

} // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QMenuBar(parent), m_probe(plainBar(this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleWrappingMenuBar);
        return true;
    }();
    static_cast<void>(accessible);
    setNativeMenuBar(false);
    setStyle(barStyle());
    // The window asks for the height at its own width; the one-row hint is only the least height.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    m_probe->hide();
    qApp->installEventFilter(this);
}

QList<QMenuBar*> WrappingMenuBar::shownRows() const {
    QList<QMenuBar*> shown;
    for (QMenuBar* row : m_rows) {
        if (!row->isHidden())
            shown.append(row);
    }
    return shown;
}

QList<QList<QAction*>> WrappingMenuBar::wrap(int width) const {
    QList<QAction*> rest;
    for (QAction* entry : actions()) {
        if (entry->isVisible())
            rest.append(entry);
    }
    QList<QList<QAction*>> rows;
    while (!rest.isEmpty()) {
        // Qt's own layout of one row decides what fits: the entries up to the first one that
        // would go behind the overflow button.
        for (QAction* entry : m_probe->actions())
            m_probe->removeAction(entry);
        m_probe->resize(width, rowHeight());
        m_probe->addActions(rest);
        const int frame = style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this);
        const auto fits = [&](QAction* entry) {
            const QRect place = m_probe->actionGeometry(entry);
            return place.left() >= frame && place.right() < width - frame;
        };
        qsizetype fit = 0;
        while (fit < rest.size() && fits(rest[fit]))
            ++fit;
        fit = std::max<qsizetype>(fit, 1);
        rows.append(rest.first(fit));
        rest.remove(0, fit);
    }
    for (QAction* entry : m_probe->actions())
        m_probe->removeAction(entry);
    return rows;
}

int WrappingMenuBar::rowHeight() const {
    // One row of Qt's own menu bar holding every entry.
    return QMenuBar::sizeHint().height();
}

int WrappingMenuBar::heightForWidth(int width) const {
    return int(std::max<qsizetype>(wrap(width).size(), 1)) * rowHeight();
}

void WrappingMenuBar::placeRows() {
    const QList<QList<QAction*>> entries = wrap(width());
    while (m_rows.size() < entries.size())
        m_rows.append(plainBar(this));
    const int height = rowHeight();
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        QMenuBar* row = m_rows[i];
        for (QAction* entry : row->actions())
            row->removeAction(entry);
        if (i >= entries.size()) {
            row->hide();
            continue;
        }
        row->addActions(entries[i]);
        row->setGeometry(0, int(i) * height, width(), height);
        row->show();
        row->raise();
    }
}

void WrappingMenuBar::actionEvent(QActionEvent* event) {
    QMenuBar::actionEvent(event);
    placeRows();
    // The window makes room for another row, or takes one back.
    updateGeometry();
}

void WrappingMenuBar::resizeEvent(QResizeEvent* event) {
    QMenuBar::resizeEvent(event);
    placeRows();
}

void WrappingMenuBar::paintEvent(QPaintEvent*) {
    // The rows draw the entries; the bar itself only the menu bar's background below them.
    QPainter painter(this);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.rect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
}

bool WrappingMenuBar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress) {
        if (keyInWindow(watched, event))
            return true;
    }
    return QMenuBar::eventFilter(watched, event);
}

bool WrappingMenuBar::keyInWindow(QObject* receiver, QEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(receiver);
    if (widget == nullptr || widget->window() != window())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        m_altAlone = false;
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    const bool alt = key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Each of Qt's menu bars, the rows and the bar holding the entries, would start its own
        // navigation on Alt; the rows are navigated as one bar here instead.
        return alt;
    case QEvent::KeyPress:
        // Alt itself comes with or without its own modifier, depending on the platform.
        m_altAlone = alt && (key->modifiers() & kChordModifiers & ~Qt::AltModifier) == 0;
        if (key->key() == Qt::Key_F10 && (key->modifiers() & kChordModifiers) == Qt::NoModifier) {
            navigatedRow() != nullptr ? stopNavigation() : startNavigation();
            return true;
        }
        if (auto* row = qobject_cast<QMenuBar*>(const_cast<QWidget*>(widget));
            row != nullptr && m_rows.contains(row))
            return keyInRow(row, key);
        return false;
    case QEvent::KeyRelease:
        if (!alt || !std::exchange(m_altAlone, false))
            return false;
        navigatedRow() != nullptr ? stopNavigation() : startNavigation();
        return true;
    default:
        return false;
    }
}

bool WrappingMenuBar::keyInRow(QMenuBar* row, QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        moveAlong(layoutDirection() == Qt::RightToLeft ? 1 : -1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Tab:
        moveAlong(layoutDirection() == Qt::RightToLeft ? -1 : 1);
        return true;
    case Qt::Key_Up:
        moveAcross(-1);
        return true;
    case Qt::Key_Down:
        moveAcross(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        QAction* chosen = row->activeAction();
        // The focus goes back first: the entry may open a page or close the window.
        stopNavigation();
        if (chosen != nullptr && chosen->isEnabled())
            chosen->trigger();
        return true;
    }
    case Qt::Key_Escape:
        stopNavigation();
        return true;
    default:
        return false;
    }
}

QMenuBar* WrappingMenuBar::navigatedRow() const {
    for (QMenuBar* row : m_rows) {
        if (row->hasFocus())
            return row;
    }
    return nullptr;
}

void WrappingMenuBar::startNavigation() {
    const QList<QMenuBar*> rows = shownRows();
    if (rows.isEmpty() || rows.front()->actions().isEmpty())
        return;
    m_focusBefore = QApplication::focusWidget();
    highlight(rows.front()->actions().front());
}

void WrappingMenuBar::highlight(QAction* entry) {
    for (QMenuBar* row : shownRows()) {
        if (!row->actions().contains(entry)) {
            row->setActiveAction(nullptr);
            continue;
        }
        row->setFocus(Qt::MenuBarFocusReason);
        row->setActiveAction(entry);
    }
}

void WrappingMenuBar::stopNavigation() {
    QMenuBar* row = navigatedRow();
    for (QMenuBar* each : m_rows)
        each->setActiveAction(nullptr);
    if (m_focusBefore != nullptr)
        m_focusBefore->setFocus(Qt::MenuBarFocusReason);
    else if (row != nullptr)
        row->clearFocus();
    m_focusBefore = nullptr;
}

void WrappingMenuBar::moveAlong(int step) {
    QMenuBar* row = navigatedRow();
    QList<QAction*> entries;
    for (QMenuBar* shown : shownRows())
        entries.append(shown->actions());
    const qsizetype at = entries.indexOf(row->activeAction());
    if (entries.isEmpty() || at < 0)
        return;
    // Past the last entry of the last row is the first entry again, as in a single row.
    highlight(entries[(at + step + entries.size()) % entries.size()]);
}

void WrappingMenuBar::moveAcross(int step) {
    QMenuBar* row = navigatedRow();
    const QList<QMenuBar*> rows = shownRows();
    const qsizetype to = rows.indexOf(row) + step;
    if (row->activeAction() == nullptr || to < 0 || to >= rows.size())
        return;
    // The entry of that row nearest below or above the one highlighted.
    const int x = centreOf(row, row->activeAction());
    const QList<QAction*> entries = rows[to]->actions();
    const auto nearest =
        std::min_element(entries.begin(), entries.end(), [&](QAction* a, QAction* b) {
            return std::abs(centreOf(rows[to], a) - x) < std::abs(centreOf(rows[to], b) - x);
        });
    if (nearest != entries.end())
        highlight(*nearest);
}

} // namespace bearing
