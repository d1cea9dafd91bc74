// InterchangePage: the page 轴承互换查询 beside the search page. A designation of any brand or a
// measured size goes in; the catalogue's rows that can take its place come out, ranked, each
// with the reason it is there, and the selected row's designation is explained under the grid.
#pragma once

#include "app/widgets/result_grid.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/lookup.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace bearing {

class Anchors;
class CaptionTabs;
class InterchangeGridModel;
class PageRunView;

class InterchangePage : public QWidget {
    // Found by its type, as the benchmark finds it.
    Q_OBJECT

  public:
    // Looks up through `connection`, which the search page shares: a catalogue decoded for one is
    // decoded for the other. `anchors` keeps the controls in place when the window grows.
    InterchangePage(Connection& connection, Anchors& anchors, SaveFileChooser chooseSaveFile,
                    QWidget* parent);

    enum class Field { Text, Inner, Outer, Height, Tolerance };
    void focusField(Field field);

    // Looks up what the boxes hold and shows the result, scrolled to its top with its first row
    // current. A size lookup started from a row passes the row's `startingType`, so that rows of
    // another type are marked. Throws interchange::LookupInputError for input that cannot be
    // looked up, and a search run's failures; the previous result is then cleared, so that it
    // never stands under input it did not answer.
    void lookUp(const std::string& startingType = {});
    // Puts `text` and the sizes into the boxes; the tolerance stays as the user left it.
    void setInputs(const QString& text, const QString& inner = {}, const QString& outer = {},
                   const QString& height = {});
    // Empties the text and size boxes, gives the tolerance its default back and puts the focus
    // in the text box; the result stays.
    void clear();
    // Esc: from the grid back to the text box, as it was; anywhere else on the page, clear().
    void escape();
    // Looks up again with the next wider tolerance (0.5, 1, 2, 5 mm).
    void widenTolerance();
    // F6, 所有品牌: after a lookup led by a brand word (skf6204), looks the designation up
    // again without it, over every brand; nothing otherwise.
    void allBrands();
    // The next step wider than `tolerance` F11 takes (0.5, 1, 2, 5 mm); none past the largest.
    [[nodiscard]] static std::optional<double> widerTolerance(double tolerance);

    [[nodiscard]] ResultGrid* grid() const { return m_grid; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The caption of the shown result, with how many rows the check box leaves.
    void showCaption();

    void buildInputs(Anchors& anchors);
    void buildResult(Anchors& anchors, SaveFileChooser chooseSaveFile);
    void connectControls();
    void runLookup(const std::string& startingType);
    void showResult(interchange::LookupResult result);
    // Empties the grid, its caption and the typed bearing's line, and says `why` in the grid.
    void showNoResult(const QString& why);
    // The words of the query for an export's file name: the text, else the sizes.
    [[nodiscard]] QString queryWords() const;
    void titleClicked(int column);
    void sameSizeAsRow();
    void interchangeOfRow();
    // The strip under the grid: the current row explained.
    void explainCurrentRow();
    // Makes the grid's first row current and selected, and scrolls to it.
    void markFirstRow();
    // Sizes the columns to their content within the grid's width.
    void fitColumns();
    // Writes the result as an Excel workbook to a file the user chooses.
    void exportWorkbook();

    // A lookup's caption comes with its result, not from the run.
    PageRunView* m_runView;
    interchange::InterchangeLookup m_lookup;
    std::string m_sortExpression;
    // Export file names begin with the page's name.
    static constexpr const char* kExportPrefix = "轴承互换查询";
    static constexpr const char* kResultPageCaption = "互换查询";

    // What the shown result was looked up with, for its exports' names.
    QString m_query;

    QLineEdit* m_text = nullptr;
    QLineEdit* m_inner = nullptr;
    QLineEdit* m_outer = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QPushButton* m_lookUpButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    // 只看可直接替换: only the rows with nothing in 差异 and no type mark.
    QCheckBox* m_directOnly = nullptr;
    QPushButton* m_allBrands = nullptr;
    QLabel* m_typed = nullptr;
    CaptionTabs* m_resultPages = nullptr;
    QWidget* m_resultPage = nullptr;
    InterchangeGridModel* m_model = nullptr;
    ResultGrid* m_grid = nullptr;
    QAction* m_exportWorkbook = nullptr;
    QLabel* m_explanation = nullptr;
};

} // namespace bearing
