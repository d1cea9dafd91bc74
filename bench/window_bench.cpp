// bench-window: times the window's search command, or an interchange lookup, from
// the click to the grid painted with the rows, offscreen, on bde.mdb in the
// current directory. A lookup is a frame's work that typing waits for: its
// figure is held against one frame (16.7 ms at 60 Hz).
#include "app/form1.h"
#include "app/interchange_page.h"
#include "bench/bench_options.h"
#include "browse/shell.h"
#include "browse/web_view.h"

#include <QApplication>
#include <QTableView>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bench measures the search page only: no browser engine, no shell.
class NoShell : public bearing::Shell {
  public:
    void open(const QUrl&) override {}
};

class NoWebView : public bearing::WebView {
  public:
    void navigate(const QUrl&) override {}
};

} // namespace

int main(int argc, char** argv) {
    const auto options = bearing::bench::parseBenchOptions(argc, argv, false);
    if (!options || options->workloads.size() > 1) {
        std::fprintf(stderr, "usage: bench-window [--workload list-all|designation|size] "
                             "[--reps N] [--warmup N]\n");
        return 2;
    }
    // list-all (the search command), or an interchange lookup: designation (6204 2RS, which
    // brings equivalent seals) or size (20x47x14 within the default tolerance).
    const std::string workload =
        options->workloads.empty() ? "list-all" : options->workloads.front();
    const int reps = options->reps;
    const int warmup = options->warmup;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    bearing::TForm1 form(nullptr, std::make_unique<NoShell>(), std::make_unique<NoWebView>());
    form.show();
    QApplication::processEvents();
    auto* page = form.findChild<bearing::InterchangePage*>();
    if (!page) {
        std::fprintf(stderr, "bench-window: no interchange page in the window\n");
        return 1;
    }
    std::function<void()> command = [&form] { form.BitBtn1Click(); };
    const char* gridName = "DBGrid1";
    if (workload == "designation" || workload == "size") {
        page->setInputs(QString::fromUtf8(workload == "size" ? "20x47x14" : "6204 2RS"));
        command = [page] { page->lookUp(); };
        gridName = "InterchangeGrid";
    } else if (workload != "list-all") {
        std::fprintf(stderr, "bench-window: unknown workload %s\n", workload.c_str());
        return 2;
    }
    auto* grid = form.findChild<QTableView*>(gridName);
    if (!grid) {
        std::fprintf(stderr, "bench-window: no grid %s in the window\n", gridName);
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < warmup + reps; ++i) {
        const auto start = std::chrono::steady_clock::now();
        command();
        grid->viewport()->repaint();
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        if (i >= warmup)
            times.push_back(elapsed.count());
    }
    std::printf("window workload=%s ms=%.3f reps=%d records=%d\n", workload.c_str(),
                bearing::bench::median(times), reps,
                grid->model() ? grid->model()->rowCount() : -1);
    return 0;
}
