// InterchangePage: the page 轴承互换查询 beside the search page. A designation of any brand or a
// measured size goes in; the catalogue's rows that can take its place come out, ranked, each
// with the reason it is there, and the selected row's designation is explained under the grid.
#pragma once

#include "app/widgets/result_grid.h"
#include "catalogue/catalogue_run.h"
#include "db/connection.h"
#include "interchange/lookup.h"

#include <QWidget>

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

    // Looks up what the boxes hold and shows the result. A size lookup started from a row passes
    // the row's `startingType`, so that rows of another type are marked. Throws
    // interchange::LookupInputError for input that cannot be looked up, and a search run's
    // failures; the previous result then stays.
    void lookUp(const std::string& startingType = {});
    // Puts `text` and the sizes into the boxes; the tolerance stays as the user left it.
    void setInputs(const QString& text, const QString& inner = {}, const QString& outer = {},
                   const QString& height = {});
    // Empties the text and size boxes, gives the tolerance its default back and puts the focus
    // in the text box; the result stays.
    void clear();

    [[nodiscard]] ResultGrid* grid() const { return m_grid; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildInputs(Anchors& anchors);
    void buildResult(Anchors& anchors, SaveFileChooser chooseSaveFile);
    void connectControls();
    void titleClicked(int column);
    void sameSizeAsRow();
    void interchangeOfRow();
    // The strip under the grid: the current row explained, or what was looked up.
    void explainCurrentRow();

    // A lookup's caption comes with its result, not from the run.
    PageRunView* m_runView;
    interchange::InterchangeLookup m_lookup;
    std::string m_sortExpression;

    QLineEdit* m_text = nullptr;
    QLineEdit* m_inner = nullptr;
    QLineEdit* m_outer = nullptr;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QPushButton* m_lookUpButton = nullptr;
    CaptionTabs* m_resultPages = nullptr;
    QWidget* m_resultPage = nullptr;
    InterchangeGridModel* m_model = nullptr;
    ResultGrid* m_grid = nullptr;
    QLabel* m_explanation = nullptr;
};

} // namespace bearing
