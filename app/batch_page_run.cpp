// BatchPage's run: the list looked up on a thread of its own, its progress, its end, its
// cancelling and its failures.
#include "app/batch_page.h"

#include "app/batch_table_model.h"
#include "app/column_fit.h"
#include "app/export_name.h"
#include "app/widgets/caption_tabs.h"
#include "app/widgets/error_report.h"
#include "interchange/batch_table.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace bearing {

namespace {

// The characters a column shows before it is cut: a brand model with its suffixes.
constexpr int kReadableColumn = 18;

} // namespace

void BatchPage::lookUp(std::vector<interchange::EnquiryLine> lines, const QString& source) {
    m_lines = std::move(lines);
    m_source = source;
    start();
}

void BatchPage::start() {
    stopWorker();
    const unsigned generation = ++m_generation;
    m_outcome.reset();
    m_failure = nullptr;
    m_connectionFailed = false;
    m_waiting = false;
    m_done = 0;
    m_total = m_lines.size();
    interchange::BatchOptions options;
    options.brands = m_brands;
    options.progress = [this](std::size_t done, std::size_t) { m_done = done; };
    setRunning(true);
    showProgress();
    // The lines are copied: the list in hand stays for another choice of brands.
    m_worker = std::jthread([this, generation, options = std::move(options),
                             lines = m_lines](std::stop_token stop) mutable {
        options.stop = std::move(stop);
        try {
            m_outcome = interchange::lookupEnquiry(m_lookup, std::move(lines), options);
        } catch (...) {
            m_failure = std::current_exception();
        }
        // Dropped, with the page, when the page is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation] { finish(generation); }, Qt::QueuedConnection);
    });
}

void BatchPage::stopWorker() {
    if (!m_worker.joinable())
        return;
    m_worker.request_stop();
    m_worker.join();
    setRunning(false);
}

void BatchPage::cancel() {
    if (running())
        m_worker.request_stop();
}

void BatchPage::finish(unsigned generation) {
    // The end of a run stopped for another one: the other's result is to come.
    if (generation != m_generation || !m_worker.joinable())
        return;
    m_worker.join();
    setRunning(false);
    runHandler(this, [this] {
        if (m_connectionFailed)
            QMessageBox(QMessageBox::Critical, QString::fromUtf8(kConnectionFailureTitle),
                        QString::fromUtf8(kConnectionFailureText), QMessageBox::Ok, window())
                .exec();
        if (m_failure) {
            try {
                std::rethrow_exception(std::exchange(m_failure, nullptr));
            } catch (const std::exception& failure) {
                showNoResult(QString::fromUtf8("没有查询：") + QString::fromUtf8(failure.what()));
                throw;
            }
        }
        showBatch(std::move(*m_outcome));
        m_outcome.reset();
    });
}

void BatchPage::showBatch(interchange::BatchResult batch) {
    const std::size_t given = m_lines.size();
    const bool complete = batch.complete;
    m_model->setBatch(std::move(batch));
    const interchange::BatchResult& shown = m_model->batch();
    m_resultPages->setCaption(m_resultPages->indexOf(m_resultPage),
                              QString::fromStdString(interchange::batchCaption(shown)));
    QString state = QString::fromUtf8("询价单：%1，%2行").arg(m_source).arg(given);
    if (!complete)
        state += QString::fromUtf8("；已取消，查了前%1行，其余%2行没有查")
                     .arg(shown.lines.size())
                     .arg(given - shown.lines.size());
    m_state->setText(state);
    m_grid->setEmptyText(complete ? QString() : QString::fromUtf8("已取消，还没有查完一行。"));
    m_grid->setExportName(
        exportFileName(QString::fromUtf8("批量互换查询"), m_source, QString::fromLatin1(".csv")));
    tickShownBrands();
    m_exportButton->setEnabled(m_model->rowCount() > 0);
    fitColumns();
    if (m_model->rowCount() > 0) {
        m_grid->selectionModel()->setCurrentIndex(
            m_model->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_grid->scrollToTop();
    }
}

void BatchPage::fitColumns() {
    QHeaderView* titles = m_grid->horizontalHeader();
    std::vector<ColumnNeed> needs;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int least = titles->sectionSizeHint(column);
        // Room to spare goes to what the customer wrote and what it was read as.
        const bool grows =
            column == BatchTableModel::kTextColumn || column == BatchTableModel::kReadingColumn;
        needs.push_back({std::max(least, m_grid->sizeHintForColumn(column)), least, grows});
    }
    const QSize room = m_grid->maximumViewportSize();
    const bool scrolls = m_grid->verticalHeader()->length() > room.height();
    const int scrollBar = scrolls ? m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // Many brand columns scroll sideways rather than cut every model to a few letters: each
    // column is given up to a long model's width before any is cut.
    const int longest = m_grid->fontMetrics().horizontalAdvance('0') * kReadableColumn;
    int readable = 0;
    for (const ColumnNeed& need : needs)
        readable += std::max(need.least, std::min(need.wanted, longest));
    const std::vector<int> widths =
        bearing::fitColumns(needs, std::max(room.width() - scrollBar, readable));
    for (std::size_t column = 0; column < widths.size(); ++column)
        m_grid->setColumnWidth(int(column), widths[column]);
}

void BatchPage::showNoResult(const QString& why) {
    m_model->setBatch({});
    m_resultPages->setCaption(m_resultPages->indexOf(m_resultPage),
                              QString::fromUtf8("批量互换查询"));
    m_state->clear();
    m_exportButton->setEnabled(false);
    m_grid->setEmptyText(why);
}

void BatchPage::showProgress() {
    const std::size_t total = m_total;
    m_progress->setMaximum(int(std::max<std::size_t>(total, 1)));
    m_progress->setValue(int(std::min<std::size_t>(m_done, total)));
    m_state->setText(m_waiting && m_done == 0 ? QString::fromUtf8("等待其他程序用完数据库……")
                                              : QString::fromUtf8("正在查询%1：%2/%3行")
                                                    .arg(m_source)
                                                    .arg(std::size_t(m_done))
                                                    .arg(total));
}

void BatchPage::setRunning(bool running) {
    m_progress->setVisible(running);
    m_cancelButton->setVisible(running);
    m_cancelButton->setEnabled(running);
    if (running)
        m_progressTimer->start();
    else
        m_progressTimer->stop();
}

// Told on the worker's thread: remembered there, shown on the window's thread at the end.
void BatchPage::showConnectionFailure() {
    m_connectionFailed = true;
}

void BatchPage::setResultCaption(const std::string&) {}

void BatchPage::waitingForOtherRun() {
    m_waiting = true;
}

} // namespace bearing
