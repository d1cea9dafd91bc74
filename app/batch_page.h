// BatchPage: the page 批量互换查询. A customer's enquiry list goes in, pasted from a spreadsheet
// or a message or opened from a file; every line comes out in one table with what it was read
// as, how well it is answered and each chosen brand's best replacement. The lookups run off the
// window's thread, so that a long list can be watched and cancelled.
#pragma once

#include "app/widgets/result_grid.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/batch_lookup.h"

#include <QWidget>

#include <atomic>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace bearing {

class Anchors;
class BatchTableModel;
class CaptionTabs;

// Asks which enquiry list to open; an empty answer means the user cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent)>;

// The open dialog for an enquiry list: .csv, .txt or .xlsx.
[[nodiscard]] QString askForEnquiryFile(QWidget* parent);

class BatchPage : public QWidget, private CatalogueRunView {
    Q_OBJECT

  public:
    // Looks up through a connection of its own, so that the search and interchange pages'
    // connection is never used from two threads; the run's lock makes them take turns on the
    // file. `anchors` keeps the controls in place when the window grows.
    BatchPage(Anchors& anchors, SaveFileChooser chooseSaveFile, QWidget* parent);
    // Stops a list being looked up and waits for the catalogue to be at rest.
    ~BatchPage() override;

    // Ctrl+V: the clipboard's text as the list, looked up.
    void paste();
    // 打开文件...: a file the user chooses as the list, looked up. Throws
    // interchange::EnquiryFileError naming the file when it cannot be read.
    void openFile();
    // Looks `lines` up, what they came from being `source` (for the export's title block).
    void lookUp(std::vector<interchange::EnquiryLine> lines, const QString& source);
    // 取消: the lines looked up so far stay, the others are left.
    void cancel();
    [[nodiscard]] bool running() const { return m_worker.joinable(); }

    // Called with a line's text as given when its row is opened (Enter, double click).
    void setLineOpener(std::function<void(const QString& text)> open) {
        m_openLine = std::move(open);
    }
    void setOpenFileChooser(OpenFileChooser choose) { m_chooseOpenFile = std::move(choose); }

    [[nodiscard]] ResultGrid* grid() const { return m_grid; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showConnectionFailure() override;
    void setResultCaption(const std::string& caption) override;
    void waitingForOtherRun() override;

    void buildControls(Anchors& anchors);
    void buildResult(Anchors& anchors, SaveFileChooser chooseSaveFile);
    void buildBrandMenu();
    void connectControls();

    // Starts the worker on the list in hand with the brands chosen.
    void start();
    // Stops the worker, if any, and waits for it; what it found is dropped.
    void stopWorker();
    // On the window's thread once the worker has ended run `generation`.
    void finish(unsigned generation);
    void showBatch(interchange::BatchResult batch);
    void showNoResult(const QString& why);
    void showProgress();
    void setRunning(bool running);
    // Sizes the columns to their content within the grid's width.
    void fitColumns();

    // The brand menu's ticks follow the brand columns shown.
    void tickShownBrands();
    void brandTicked(QAction* entry);
    [[nodiscard]] QAction* brandEntry(const QString& brand);

    void openRow(const QModelIndex& index);
    void exportWorkbook();

    Connection m_connection;
    interchange::InterchangeLookup m_lookup{m_connection, *this};

    // The list in hand and what it came from.
    std::vector<interchange::EnquiryLine> m_lines;
    QString m_source;
    // The brands ticked; empty: the catalogue's leading ones.
    std::vector<std::string> m_brands;

    // What the worker hands back; read once it has been joined.
    std::optional<interchange::BatchResult> m_outcome;
    std::exception_ptr m_failure;
    std::atomic<bool> m_connectionFailed = false;
    std::atomic<bool> m_waiting = false;
    std::atomic<std::size_t> m_done = 0;
    std::atomic<std::size_t> m_total = 0;
    // Counts the runs, so that the end of one stopped for another is not taken for its own.
    unsigned m_generation = 0;

    std::function<void(const QString&)> m_openLine;
    OpenFileChooser m_chooseOpenFile = askForEnquiryFile;

    QPushButton* m_pasteButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QToolButton* m_brandButton = nullptr;
    QMenu* m_brandMenu = nullptr;
    QAction* m_defaultBrands = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_state = nullptr;
    QTimer* m_progressTimer = nullptr;
    CaptionTabs* m_resultPages = nullptr;
    QWidget* m_resultPage = nullptr;
    BatchTableModel* m_model = nullptr;
    ResultGrid* m_grid = nullptr;
    QAction* m_exportWorkbook = nullptr;

    // Last, so that it is the first to go: nothing it uses is gone while it runs.
    std::jthread m_worker;
};

} // namespace bearing
