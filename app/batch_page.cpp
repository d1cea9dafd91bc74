// BatchPage: the page's controls, the brand menu and the ways a list comes in.
#include "app/batch_page.h"

#include "app/batch_table_model.h"
#include "app/export_name.h"
#include "app/widgets/anchors.h"
#include "app/widgets/caption_tabs.h"
#include "app/widgets/error_report.h"
#include "app/widgets/named_widget.h"
#include "catalogue/catalogue_layout.h"
#include "interchange/enquiry_file.h"
#include "interchange/enquiry_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace bearing {

namespace {

// How often the progress bar looks at the lines done.
constexpr int kProgressInterval = 50;

QPushButton* button(QWidget* page, const char* name, const char* caption, const char* hint,
                    QRect at) {
    auto* pushButton = namedWidget<QPushButton>(page, name, caption);
    pushButton->setText(QString::fromUtf8(caption));
    pushButton->setToolTip(QString::fromUtf8(hint));
    pushButton->setGeometry(at);
    return pushButton;
}

} // namespace

QString askForEnquiryFile(QWidget* parent) {
    return QFileDialog::getOpenFileName(
        parent, QString::fromUtf8("打开询价单"), QString(),
        QString::fromUtf8("询价单 (*.xlsx *.csv *.txt);;所有文件 (*)"));
}

BatchPage::BatchPage(Anchors& anchors, SaveFileChooser chooseSaveFile, QWidget* parent)
    : QWidget(parent) {
    setObjectName("BatchPage");
    setAccessibleName(QString::fromUtf8("批量互换查询"));
    m_lookup.setLockTimeout(kWindowLockTimeout);
    buildControls(anchors);
    buildResult(anchors, std::move(chooseSaveFile));
    buildBrandMenu();
    connectControls();
    setRunning(false);
    m_exportButton->setEnabled(false);
    setTabOrder(m_pasteButton, m_openButton);
    setTabOrder(m_openButton, m_brandButton);
    setTabOrder(m_brandButton, m_exportButton);
    setTabOrder(m_exportButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_grid);
}

BatchPage::~BatchPage() {
    stopWorker();
}

void BatchPage::buildControls(Anchors& anchors) {
    auto* frame = new QFrame(this);
    frame->setObjectName("BatchBevel");
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    anchors.add(frame, {18, 13, 747, 62}, AnchorLeft | AnchorTop | AnchorRight);

    auto* hint = new QLabel(QString::fromUtf8("询价单：每行一个型号或尺寸，后面可跟数量和备注"
                                              "（Excel 单元格、Tab、逗号或多个空格隔开）"),
                            this);
    QFont small = font();
    small.setPixelSize(12);
    hint->setFont(small);
    hint->move(40, 20);
    hint->adjustSize();

    m_pasteButton =
        button(this, "BatchPaste", "粘贴(Ctrl+V)",
               "把从 Excel 复制的单元格或一行一个型号的文字粘贴进来查询", {40, 42, 100, 25});
    m_openButton = button(this, "BatchOpen", "打开文件...",
                          "打开 .xlsx、.csv 或 .txt 询价单（Ctrl+O）", {146, 42, 100, 25});
    m_brandButton = namedWidget<QToolButton>(this, "BatchBrands", "品牌列");
    m_brandButton->setText(QString::fromUtf8("品牌列"));
    m_brandButton->setToolTip(QString::fromUtf8("勾选表中列出替换型号的品牌"));
    m_brandButton->setPopupMode(QToolButton::InstantPopup);
    m_brandButton->setGeometry(252, 42, 80, 25);
    m_exportButton = button(this, "BatchExport", "导出Excel...", "把整张表导出为 Excel 文件",
                            {338, 42, 100, 25});

    m_progress = namedWidget<QProgressBar>(this, "BatchProgress", "查询进度");
    m_progress->setGeometry(450, 45, 190, 19);
    m_cancelButton =
        button(this, "BatchCancel", "取消", "停止查询，已查的行留在表中", {654, 42, 95, 25});
    anchors.add(m_cancelButton, {654, 42, 95, 25}, AnchorTop | AnchorRight);

    m_state = new QLabel(this);
    m_state->setObjectName("BatchState");
    m_state->setAccessibleDescription(QString::fromUtf8("查询状态"));
    m_state->setTextFormat(Qt::PlainText);
    anchors.add(m_state, {20, 80, 747, 20}, AnchorLeft | AnchorTop | AnchorRight);
}

void BatchPage::buildResult(Anchors& anchors, SaveFileChooser chooseSaveFile) {
    m_resultPages = namedWidget<CaptionTabs>(this, "BatchResultPages", "批量互换查询结果");
    anchors.add(m_resultPages, {18, 101, 751, 442}, AnchorAll);
    m_resultPage = namedWidget<QWidget>(m_resultPages, "BatchResultPage", "批量互换查询结果");
    m_resultPages->addTab(m_resultPage, QString::fromUtf8("批量互换查询"));

    m_model = new BatchTableModel();
    m_grid = new ResultGrid(m_model, std::move(chooseSaveFile), m_resultPage);
    m_grid->setObjectName("BatchGrid");
    m_grid->copyEntry()->setObjectName("BatchCopy");
    m_grid->exportEntry()->setObjectName("BatchExportCsv");
    m_grid->interchangeEntry()->setObjectName("BatchInterchange");
    m_grid->sameSizeEntry()->setObjectName("BatchSameSize");
    // A line has no size of its own to search for; its row opens it on the interchange page.
    m_grid->sameSizeEntry()->setVisible(false);
    m_exportWorkbook = new QAction(QString::fromUtf8("导出为Excel..."), m_grid);
    m_exportWorkbook->setObjectName("BatchExportWorkbook");
    m_grid->addExportEntry(m_exportWorkbook);
    m_grid->setExportName(exportFileName(QString::fromUtf8("批量互换查询"), {}, ".csv"));
    m_grid->setAccessibleName(QString::fromUtf8("批量互换查询结果"));
    m_grid->setToolTip(QString::fromUtf8("回车或双击一行，在「轴承互换查询」页看它的全部结果"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEmptyText(
        QString::fromUtf8("按Ctrl+V粘贴询价单，或点「打开文件...」打开 Excel、CSV 或文本文件。"));
    anchors.add(m_grid, {7, 3, 724, 399}, AnchorAll);
}

void BatchPage::buildBrandMenu() {
    m_brandMenu = new QMenu(m_brandButton);
    m_brandMenu->setObjectName("BatchBrandMenu");
    m_defaultBrands = m_brandMenu->addAction(QString::fromUtf8("默认：目录中型号最多的品牌"));
    m_defaultBrands->setObjectName("BatchDefaultBrands");
    m_defaultBrands->setCheckable(true);
    m_defaultBrands->setChecked(true);
    m_brandMenu->addSeparator();
    for (const std::string_view brand : catalogue::kBrands)
        static_cast<void>(brandEntry(QString::fromUtf8(brand.data(), qsizetype(brand.size()))));
    m_brandButton->setMenu(m_brandMenu);
}

QAction* BatchPage::brandEntry(const QString& brand) {
    for (QAction* entry : m_brandMenu->actions())
        if (entry != m_defaultBrands && entry->text() == brand)
            return entry;
    QAction* entry = m_brandMenu->addAction(brand);
    entry->setCheckable(true);
    entry->setObjectName(QString::fromUtf8("BatchBrand ") + brand);
    return entry;
}

void BatchPage::connectControls() {
    const auto handled = [this](void (BatchPage::*handler)()) {
        return [this, handler] { runHandler(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(m_pasteButton, &QPushButton::clicked, this, handled(&BatchPage::paste));
    connect(m_openButton, &QPushButton::clicked, this,
            handled(static_cast<void (BatchPage::*)()>(&BatchPage::openFile)));
    connect(m_exportButton, &QPushButton::clicked, this, handled(&BatchPage::exportWorkbook));
    connect(m_cancelButton, &QPushButton::clicked, this, handled(&BatchPage::cancel));
    connect(m_brandMenu, &QMenu::triggered, this,
            [this](QAction* entry) { runHandler(this, [this, entry] { brandTicked(entry); }); });
    // Ctrl+V and Ctrl+O anywhere on the page: it holds no box of its own to paste into.
    const auto pageKey = [this](const char* name, QKeySequence::StandardKey key) {
        auto* entry = new QAction(this);
        entry->setObjectName(QString::fromLatin1(name));
        entry->setShortcut(key);
        entry->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(entry);
        return entry;
    };
    connect(pageKey("BatchPasteKey", QKeySequence::Paste), &QAction::triggered, this,
            handled(&BatchPage::paste));
    connect(pageKey("BatchOpenKey", QKeySequence::Open), &QAction::triggered, this,
            handled(static_cast<void (BatchPage::*)()>(&BatchPage::openFile)));
    m_grid->installEventFilter(this);

    m_grid->setMenuRequestHandler([this](QPoint at) { m_grid->popupMenu(at); });
    connect(m_grid->copyEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { m_grid->copyRows(); }); });
    connect(m_grid->exportEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { m_grid->exportRows(); }); });
    connect(m_exportWorkbook, &QAction::triggered, this, handled(&BatchPage::exportWorkbook));
    connect(m_grid->interchangeEntry(), &QAction::triggered, this,
            [this] { runHandler(this, [this] { openRow(m_grid->currentIndex()); }); });
    // Enter on a row and a double click both activate it.
    connect(m_grid, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        runHandler(this, [this, index] { openRow(index); });
    });

    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressInterval);
    connect(m_progressTimer, &QTimer::timeout, this, [this] { showProgress(); });
}

void BatchPage::paste() {
    const QMimeData* pasted = QApplication::clipboard()->mimeData();
    const QString text = pasted != nullptr ? pasted->text() : QString();
    std::vector<interchange::EnquiryLine> lines = interchange::readEnquiryText(text.toStdString());
    if (lines.empty())
        throw std::runtime_error(
            "剪贴板里没有询价的文字。请在 Excel 里选中型号、数量和备注的单元格，或选中"
            "一行一个型号的文字，复制后再按Ctrl+V。");
    const std::size_t count = lines.size();
    lookUp(std::move(lines), QString::fromUtf8("粘贴的%1行").arg(count));
}

void BatchPage::openFile() {
    const QString path = m_chooseOpenFile(window());
    if (path.isEmpty())
        return;
    std::vector<interchange::EnquiryLine> lines =
        interchange::readEnquiryFile(QFile::encodeName(path).toStdString());
    if (lines.empty())
        throw interchange::EnquiryFileError("询价单“" + path.toStdString() + "”里没有型号或尺寸。");
    lookUp(std::move(lines), QFileInfo(path).fileName());
}

void BatchPage::brandTicked(QAction* entry) {
    if (entry == m_defaultBrands) {
        m_brands.clear();
    } else {
        // The columns shown keep their places; a brand ticked now comes after them.
        const std::vector<std::string> shown =
            m_brands.empty() ? m_model->batch().brands : m_brands;
        std::vector<std::string> ticked;
        for (const std::string& brand : shown)
            if (brandEntry(QString::fromStdString(brand))->isChecked())
                ticked.push_back(brand);
        for (QAction* brand : m_brandMenu->actions()) {
            const std::string name = brand->text().toStdString();
            if (brand != m_defaultBrands && brand->isCheckable() && brand->isChecked() &&
                std::ranges::find(ticked, name) == ticked.end())
                ticked.push_back(name);
        }
        m_brands = std::move(ticked);
    }
    tickShownBrands();
    if (!m_lines.empty())
        start();
}

void BatchPage::tickShownBrands() {
    const std::vector<std::string>& shown = m_brands.empty() ? m_model->batch().brands : m_brands;
    m_defaultBrands->setChecked(m_brands.empty());
    for (const std::string& brand : shown)
        static_cast<void>(brandEntry(QString::fromStdString(brand)));
    for (QAction* entry : m_brandMenu->actions())
        if (entry != m_defaultBrands && entry->isCheckable())
            entry->setChecked(std::ranges::find(shown, entry->text().toStdString()) != shown.end());
}

void BatchPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // In the page, so that its keys (Ctrl+V, Ctrl+O) work as soon as it shows; a spontaneous show
    // is the window coming back from minimised, the focus staying where it was.
    if (!event->spontaneous())
        m_grid->setFocus(Qt::OtherFocusReason);
}

bool BatchPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

void BatchPage::openRow(const QModelIndex& index) {
    if (!index.isValid() || !m_openLine)
        return;
    const interchange::BatchLine& line = m_model->batch().lines[std::size_t(index.row())];
    m_openLine(QString::fromStdString(line.enquiry.text));
}

} // namespace bearing
