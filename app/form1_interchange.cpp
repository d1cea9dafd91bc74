// TForm1's ways into the interchange page: F9 from any page, the search grid's entry 查找互换型号,
// the offer an empty search result makes, and the page's own keys while it is showing.
#include "app/form1.h"

#include "app/interchange_page.h"
#include "app/widgets/error_report.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace bearing {

namespace {

using Field = InterchangePage::Field;

struct PageKey {
    const char* name;
    Qt::Key key;
    void (*handler)(InterchangePage&);
};

// While the interchange page shows, these keys are its own; on every other page they keep the
// meaning the search page gives them. The sizes' keys are the search page's: F2 the outer
// diameter, F3 the inner, F4 the height.
constexpr PageKey kPageKeys[]{
    {"InterchangeF1", Qt::Key_F1, [](InterchangePage& page) { page.focusField(Field::Text); }},
    {"InterchangeF2", Qt::Key_F2, [](InterchangePage& page) { page.focusField(Field::Outer); }},
    {"InterchangeF3", Qt::Key_F3, [](InterchangePage& page) { page.focusField(Field::Inner); }},
    {"InterchangeF4", Qt::Key_F4, [](InterchangePage& page) { page.focusField(Field::Height); }},
    {"InterchangeF6", Qt::Key_F6, [](InterchangePage& page) { page.allBrands(); }},
    {"InterchangeF7", Qt::Key_F7, [](InterchangePage& page) { page.focusField(Field::Tolerance); }},
    {"InterchangeF8", Qt::Key_F8, [](InterchangePage& page) { page.lookUp(); }},
    {"InterchangeF11", Qt::Key_F11, [](InterchangePage& page) { page.widenTolerance(); }},
    {"InterchangeEsc", Qt::Key_Escape, [](InterchangePage& page) { page.escape(); }},
};

} // namespace

void TForm1::buildInterchangeCommands() {
    QMenuBar* mainMenu1 = menuBar();
    auto* keys = new QMenu(mainMenu1);
    keys->setObjectName("InterchangeKeys");
    keys->menuAction()->setVisible(false);
    // Ahead of N12, whose entries the same keys would otherwise reach first.
    mainMenu1->insertMenu(findChild<QMenu*>("N12")->menuAction(), keys);
    std::vector<QAction*> pageOnly;
    for (const PageKey& pageKey : kPageKeys) {
        QAction* entry = keys->addAction(QString::fromLatin1(pageKey.name));
        entry->setObjectName(QString::fromLatin1(pageKey.name));
        entry->setShortcut(pageKey.key);
        connect(entry, &QAction::triggered, this, [this, handler = pageKey.handler] {
            runHandler(this, [this, handler] { handler(*m_interchangePage); });
        });
        pageOnly.push_back(entry);
    }
    const auto followPage = [this, pageOnly] {
        for (QAction* entry : pageOnly)
            entry->setEnabled(m_pageControl1->currentWidget() == m_interchangePage);
    };
    connect(m_pageControl1, &QTabWidget::currentChanged, this, followPage);
    followPage();

    QAction* f9 = keys->addAction(QString::fromLatin1("F9"));
    f9->setObjectName("F91");
    f9->setShortcut(Qt::Key_F9);
    connect(f9, &QAction::triggered, this, [this] { runHandler(this, [this] { F91Click(); }); });
}

void TForm1::F91Click() {
    if (m_pageControl1->currentWidget() == m_interchangePage) {
        m_interchangePage->lookUp();
        return;
    }
    // A row the user has picked in the grid, while the grid has the focus, is what the user
    // means; elsewhere the search page's inputs are.
    if (m_dbGrid1->hasFocus() && m_dbGrid1->selectionModel()->hasSelection() &&
        m_dbGrid1->currentIndex().isValid()) {
        showInterchange(m_dbGrid1->currentDesignation());
        return;
    }
    showInterchange(m_edit1->text(), m_edit4->text(), m_edit3->text(), m_edit5->text());
}

void TForm1::Interchange1Click() {
    if (!m_dbGrid1->interchangeEntry()->isEnabled())
        return;
    showInterchange(m_dbGrid1->currentDesignation());
}

void TForm1::showInterchange(const QString& text, const QString& inner, const QString& outer,
                             const QString& height) {
    m_pageControl1->setCurrentWidget(m_interchangePage);
    m_interchangePage->setInputs(text, inner, outer, height);
    m_interchangePage->focusField(InterchangePage::Field::Text);
    const bool nothing = text.trimmed().isEmpty() && inner.trimmed().isEmpty() &&
                         outer.trimmed().isEmpty() && height.trimmed().isEmpty();
    if (!nothing)
        m_interchangePage->lookUp();
}

void TForm1::offerInterchange() {
    if (!m_resultSet.isOpen() || m_resultSet.recordCount() > 0) {
        m_dbGrid1->setEmptyText({});
        return;
    }
    QStringList carried;
    if (!m_edit1->text().trimmed().isEmpty())
        carried.append(m_edit1->text().trimmed());
    const std::pair<const char*, QLineEdit*> sizes[]{
        {"d", m_edit4}, {"D", m_edit3}, {"B", m_edit5}};
    for (const auto& [name, box] : sizes)
        if (!box->text().trimmed().isEmpty())
            carried.append(QString::fromLatin1(name) + box->text().trimmed());
    QString offer = QString::fromUtf8("没有相符的记录");
    if (!carried.isEmpty())
        offer += QString::fromUtf8(" · 按F9查找「%1」的互换型号").arg(carried.join(' '));
    m_dbGrid1->setEmptyText(offer);
}

} // namespace bearing
