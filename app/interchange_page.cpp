// InterchangePage: the page's controls and their wiring to the interchange lookup.
#include "app/interchange_page.h"

#include "app/column_fit.h"
#include "app/export_name.h"
#include "app/interchange_grid_model.h"
#include "app/widgets/anchors.h"
#include "app/widgets/caption_tabs.h"
#include "app/widgets/error_report.h"
#include "app/widgets/named_widget.h"
#include "app/widgets/page_run_view.h"
#include "interchange/match_explanation.h"
#include "interchange/result_columns.h"
#include "search/sort_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace bearing {

namespace {

using catalogue::GridColumn;
using interchange::ResultColumn;

constexpr int kBoxHeight = 21;
// The steps F11 widens the tolerance by, millimetres, up to the largest the lookup takes.
constexpr double kWiderTolerances[]{0.5, 1, 2, interchange::kMaxTolerance};

QString toleranceText(double tolerance) {
    return QString::number(tolerance);
}

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A label over its box carrying the box's key, as the search page's do; the box is named for
// screen readers without the key.
QLineEdit* labelledBox(QWidget* page, const char* name, const char* caption, const char* keyText,
                       QRect box, const char* hint) {
    auto* label = new QLabel(QString::fromUtf8(caption) + QString::fromLatin1(keyText), page);
    QFont small = page->font();
    small.setPixelSize(12);
    label->setFont(small);
    label->move(box.left(), 22);
    label->adjustSize();
    auto* edit = namedWidget<QLineEdit>(page, name, caption);
    edit->setGeometry(box);
    edit->setToolTip(QString::fromUtf8(hint));
    label->setBuddy(edit);
    return edit;
}

} // namespace

InterchangePage::InterchangePage(Connection& connection, Anchors& anchors,
                                 SaveFileChooser chooseSaveFile, QWidget* parent)
    : QWidget(parent), m_runView(new PageRunView(this)), m_lookup(connection, *m_runView) {
    setObjectName("InterchangePage");
    setAccessibleName(QString::fromUtf8("轴承互换查询"));
    m_lookup.setLockTimeout(kWindowLockTimeout);
    buildInputs(anchors);
    buildResult(anchors, std::move(chooseSaveFile));
    connectControls();
    setTabOrder(m_text, m_outer);
    setTabOrder(m_outer, m_inner);
    setTabOrder(m_inner, m_height);
    setTabOrder(m_height, m_tolerance);
    setTabOrder(m_tolerance, m_lookUpButton);
    setTabOrder(m_lookUpButton, m_grid);
    setTabOrder(m_grid, m_clearButton);
    setTabOrder(m_clearButton, m_resultPages);
    explainCurrentRow();
}

void InterchangePage::buildInputs(Anchors& anchors) {
    auto* frame = new QFrame(this);
    frame->setObjectName("InterchangeBevel");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    anchors.add(frame, {18, 13, 747, 62}, AnchorLeft | AnchorTop | AnchorRight);

    // The sizes in the search page's order and under its keys: F2 the outer diameter, F3 the
    // inner, F4 the height.
    m_text = labelledBox(this, "InterchangeText", "型号或尺寸", "(F1):", {40, 40, 176, kBoxHeight},
                         "任一品牌的型号（如 NSK 6204DDU），或尺寸 内径x外径x高度（如 "
                         "20x47x14、1/2\"x1-3/8\"）。按回车查询，↓到结果，Esc清空文本框");
    m_outer =
        labelledBox(this, "InterchangeOuter", "外径 D", "(F2)", {232, 40, 58, kBoxHeight},
                    "量得的外径，毫米（英寸写 1-3/8\" 或 1.375in）。按回车查询，Esc清空文本框");
    m_inner = labelledBox(this, "InterchangeInner", "内径 d", "(F3)", {298, 40, 58, kBoxHeight},
                          "量得的内径，毫米（英寸写 1/2\" 或 0.5in）。按回车查询，Esc清空文本框");
    m_height = labelledBox(this, "InterchangeHeight", "高度 B", "(F4)", {364, 40, 58, kBoxHeight},
                           "量得的高度（宽度），毫米。按回车查询，Esc清空文本框");
    m_tolerance =
        labelledBox(this, "InterchangeTolerance", "公差 ±", "(F7)", {434, 40, 50, kBoxHeight},
                    "尺寸允许的偏差，毫米，0 到 5。按F11放宽一档再查");
    m_tolerance->setText(toleranceText(interchange::kDefaultTolerance));
    auto* unit = new QLabel(QString::fromUtf8("mm"), this);
    unit->move(488, 43);
    unit->adjustSize();

    m_clearButton = namedWidget<QPushButton>(this, "InterchangeClear", "清空");
    m_clearButton->setText(QString::fromUtf8("清空(Esc)"));
    m_clearButton->setToolTip(QString::fromUtf8("按Esc清空文本框"));
    m_clearButton->setGeometry(654, 16, 95, 25);

    m_lookUpButton = namedWidget<QPushButton>(this, "InterchangeButton", "互换查询");
    m_lookUpButton->setText(QString::fromUtf8("互换查询(F8)"));
    m_lookUpButton->setToolTip(QString::fromUtf8("按F8或回车查询可互换的轴承"));
    m_lookUpButton->setGeometry(654, 44, 95, 25);

    m_directOnly = namedWidget<QCheckBox>(this, "InterchangeDirectOnly", "只看可直接替换");
    m_directOnly->setText(QString::fromUtf8("只看可直接替换"));
    m_directOnly->setToolTip(
        QString::fromUtf8("只列出差异为空、类型相同的轴承：不必核对就能直接替换的"));
    m_directOnly->setGeometry(516, 18, 134, 21);

    m_allBrands = namedWidget<QPushButton>(this, "InterchangeAllBrands", "所有品牌");
    m_allBrands->setText(QString::fromUtf8("所有品牌(F6)"));
    m_allBrands->setToolTip(QString::fromUtf8("按F6去掉型号前的品牌，查所有品牌的"));
    m_allBrands->setGeometry(516, 44, 130, 25);
    m_allBrands->setEnabled(false);
}

void InterchangePage::buildResult(Anchors& anchors, SaveFileChooser chooseSaveFile) {
    // What the query was read as; its text is what screen readers read.
    m_typed = new QLabel(this);
    m_typed->setObjectName("InterchangeTyped");
    m_typed->setAccessibleDescription(QString::fromUtf8("查询的轴承"));
    m_typed->setTextFormat(Qt::PlainText);
    m_typed->setTextInteractionFlags(Qt::TextSelectableByMouse);
    anchors.add(m_typed, {20, 80, 747, 20}, AnchorLeft | AnchorTop | AnchorRight);

    m_resultPages = namedWidget<CaptionTabs>(this, "InterchangeResultPages", "互换查询结果");
    anchors.add(m_resultPages, {18, 101, 751, 400}, AnchorAll);
    m_resultPage = namedWidget<QWidget>(m_resultPages, "InterchangeResultPage", "互换查询结果");
    m_resultPages->addTab(m_resultPage, QString::fromUtf8(kResultPageCaption));

    m_model = new InterchangeGridModel();
    m_grid = new ResultGrid(m_model, std::move(chooseSaveFile), m_resultPage);
    m_grid->setObjectName("InterchangeGrid");
    // Names of their own, so that the search grid's entries are found by theirs.
    m_grid->copyEntry()->setObjectName("InterchangeCopy");
    m_grid->exportEntry()->setObjectName("InterchangeExport");
    m_grid->sameSizeEntry()->setObjectName("InterchangeSameSize");
    m_grid->interchangeEntry()->setObjectName("InterchangeOfRow");
    m_exportWorkbook = new QAction(QString::fromUtf8("导出为Excel..."), m_grid);
    m_exportWorkbook->setObjectName("InterchangeExportWorkbook");
    m_grid->addExportEntry(m_exportWorkbook);
    // An export of one page does not offer to overwrite the other's.
    m_grid->setExportName(exportFileName(QString::fromUtf8(kExportPrefix), {}, ".csv"));
    m_grid->setAccessibleName(QString::fromUtf8("互换查询结果"));
    m_grid->setToolTip(QString::fromUtf8("点击表头可进行升降排序；按Esc回到型号或尺寸"));
    // Narrow columns (Δ, the sizes) as narrow as their titles, leaving the room to the text.
    m_grid->horizontalHeader()->setMinimumSectionSize(m_grid->fontMetrics().horizontalAdvance('0') *
                                                      3);
    // The current row stands out as a whole, not as a cell's thin frame.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    anchors.add(m_grid, {7, 3, 724, 357}, AnchorAll);
    m_grid->installEventFilter(this);

    // Its text is what screen readers read; what it is, is the description.
    m_explanation = new QLabel(this);
    m_explanation->setObjectName("InterchangeExplanation");
    m_explanation->setAccessibleDescription(QString::fromUtf8("型号说明"));
    m_explanation->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_explanation->setWordWrap(true);
    m_explanation->setIndent(4);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The meanings are worth copying into an order or a note.
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_explanation->setTextFormat(Qt::PlainText);
    anchors.add(m_explanation, {18, 505, 751, 38}, AnchorLeft | AnchorRight | AnchorBottom);
}

void InterchangePage::connectControls() {
    for (QLineEdit* box : {m_text, m_inner, m_outer, m_height, m_tolerance})
        connect(box, &QLineEdit::returnPressed, this,
                [this] { runHandler(this, [this] { lookUp(); }); });
    for (QLineEdit* box : {m_text, m_inner, m_outer, m_height, m_tolerance})
        box->installEventFilter(this);
    connect(m_lookUpButton, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { lookUp(); }); });
    connect(m_clearButton, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { clear(); }); });
    connect(m_directOnly, &QCheckBox::toggled, this, [this](bool directOnly) {
        m_model->setDirectOnly(directOnly);
        showCaption();
        fitColumns();
        markFirstRow();
    });
    connect(m_allBrands, &QPushButton::clicked, this,
            [this] { runHandler(this, [this] { allBrands(); }); });
    m_grid->setTitleClickHandler(
        [this](int column) { runHandler(this, [this, column] { titleClicked(column); }); });
    m_grid->setMenuRequestHandler([this](QPoint at) { m_grid->popupMenu(at); });
    connect(m_grid->copyEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { m_grid->copyRows(); }); });
    connect(m_grid->exportEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { m_grid->exportRows(); }); });
    connect(m_exportWorkbook, &QAction::triggered, this,
            [this] { runHandler(this, [this] { exportWorkbook(); }); });
    connect(m_grid->sameSizeEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { sameSizeAsRow(); }); });
    connect(m_grid->interchangeEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { interchangeOfRow(); }); });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { explainCurrentRow(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { explainCurrentRow(); });
}

void InterchangePage::focusField(Field field) {
    QLineEdit* const boxes[]{m_text, m_inner, m_outer, m_height, m_tolerance};
    // Entered as from the keyboard, so the box's text is selected and typing replaces it.
    boxes[static_cast<std::size_t>(field)]->setFocus(Qt::ShortcutFocusReason);
}

void InterchangePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show is the window coming back from minimised: the focus stays where it was.
    if (!event->spontaneous())
        focusField(Field::Text);
}

void InterchangePage::setInputs(const QString& text, const QString& inner, const QString& outer,
                                const QString& height) {
    m_text->setText(text);
    m_inner->setText(inner);
    m_outer->setText(outer);
    m_height->setText(height);
}

void InterchangePage::clear() {
    setInputs({});
    m_tolerance->setText(toleranceText(interchange::kDefaultTolerance));
    focusField(Field::Text);
}

void InterchangePage::escape() {
    if (m_grid->hasFocus())
        focusField(Field::Text);
    else
        clear();
}

std::optional<double> InterchangePage::widerTolerance(double tolerance) {
    for (const double wider : kWiderTolerances)
        if (wider > tolerance)
            return wider;
    return std::nullopt;
}

void InterchangePage::widenTolerance() {
    // What is no number yet is refused by the lookup, which says how to write it.
    bool isNumber = false;
    const double tolerance = m_tolerance->text().trimmed().toDouble(&isNumber);
    if (const std::optional<double> wider = widerTolerance(isNumber ? tolerance : 0))
        m_tolerance->setText(toleranceText(*wider));
    lookUp();
}

bool InterchangePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid) {
        if (event->type() == QEvent::Resize)
            fitColumns();
        return false;
    }
    // ↓ from a box goes to the result's first row, as the shortest way from the query to it.
    // The keypad's ↓ is one too.
    const auto isDown = [event] {
        const auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_Down &&
               (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
                   Qt::NoModifier;
    };
    if (event->type() == QEvent::KeyPress && isDown() && m_model->rowCount() > 0) {
        m_grid->setFocus(Qt::TabFocusReason);
        markFirstRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void InterchangePage::lookUp(const std::string& startingType) {
    try {
        runLookup(startingType);
    } catch (const std::exception& failure) {
        showNoResult(QString::fromUtf8("没有查询：") + QString::fromUtf8(failure.what()));
        throw;
    }
}

void InterchangePage::runLookup(const std::string& startingType) {
    interchange::LookupRequest request;
    request.text = m_text->text().toStdString();
    request.inner = m_inner->text().toStdString();
    request.outer = m_outer->text().toStdString();
    request.height = m_height->text().toStdString();
    request.tolerance = m_tolerance->text().toStdString();
    request.startingType = startingType;
    // Input that cannot be looked up is refused before the busy cursor or the catalogue.
    static_cast<void>(interchange::readRequest(request));
    // The first lookup decodes the catalogue unless a search has, and makes its keys and
    // sorted sizes: a moment on a large catalogue. Later lookups reuse them.
    m_runView->runShowingBusy([&] {
        interchange::LookupResult result = m_lookup.lookup(request);
        m_query = queryWords();
        showResult(std::move(result));
    });
}

void InterchangePage::titleClicked(int column) {
    if (m_model->result().table() == nullptr)
        return;
    const SortStep step =
        SortState(m_sortExpression).clicked(interchange::resultColumnTitle(ResultColumn(column)));
    m_sortExpression = step.expression;
    m_model->setOrder(ResultColumn(column), step.marker == kDescendingMarker
                                                ? SortDirection::Descending
                                                : SortDirection::Ascending);
    m_grid->setSortMarker(column, step.marker);
    // The marker widens its title.
    fitColumns();
}

void InterchangePage::sameSizeAsRow() {
    if (!m_grid->sameSizeEntry()->isEnabled())
        return;
    const auto cell = [this](GridColumn column) {
        return m_grid->currentRowText(m_model->columnOf(column));
    };
    const std::string type = cell(GridColumn::BearingType).toStdString();
    setInputs({}, cell(GridColumn::InnerDiameter), cell(GridColumn::OuterDiameter),
              cell(GridColumn::Height));
    lookUp(type);
}

void InterchangePage::interchangeOfRow() {
    if (!m_grid->interchangeEntry()->isEnabled())
        return;
    setInputs(m_grid->currentDesignation());
    lookUp();
}

void InterchangePage::explainCurrentRow() {
    const interchange::LookupResult& result = m_model->result();
    const QModelIndex current = m_grid->currentIndex();
    QString line;
    if (current.isValid())
        line = text(interchange::explainMatch(result, m_model->positionAt(current.row())));
    else
        line = QString::fromUtf8("选中一行，这里说明它的型号：基本型号和每个后缀的含义。");
    m_explanation->setText(line);
}

} // namespace bearing
