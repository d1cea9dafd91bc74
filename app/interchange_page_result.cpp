// InterchangePage's result: how a lookup, an empty one and a refused one are shown, the columns
// sized to the rows and the first row marked, and the same lookup over every brand.
#include "app/interchange_page.h"

#include "app/column_fit.h"
#include "app/export_name.h"
#include "app/interchange_grid_model.h"
#include "app/widgets/caption_tabs.h"
#include "interchange/designation_key.h"
#include "interchange/result_columns.h"
#include "interchange/size_text.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace bearing {

namespace {

using interchange::ResultColumn;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// What an empty result says in the grid: what was looked for and what to try next.
QString emptyResultText(const interchange::ReadRequest& request) {
    QStringList tries;
    const std::optional<double> wider = InterchangePage::widerTolerance(request.tolerance);
    if (request.bySize() && wider) {
        tries.append(QString::fromUtf8("按F11把公差放宽到 ±%1 mm 再查").arg(*wider));
    } else if (!request.bySize()) {
        tries.append(QString::fromUtf8(
            "少写几个后缀，或在外径 D(F2)、内径 d(F3)、高度 B(F4) 填上量得的尺寸再查"));
    }
    if (!request.brand.empty())
        tries.append(QString::fromUtf8("按F6查所有品牌的"));
    tries.append(QString::fromUtf8("到「轴承型号查询」页按型号的一部分或尺寸查找"));
    return QString::fromUtf8("没有找到能替换的轴承：%1。\n可以%2。")
        .arg(text(request.description()), tries.join(QString::fromUtf8("；或")));
}

// What the line above the grid adds when no row is within the tolerance and
// the nearest are shown instead.
QString nearestOnlyText(const interchange::ReadRequest& request) {
    QString out = QString::fromUtf8("；±%1 mm 内没有相符的尺寸，以下是最接近的")
                      .arg(text(interchange::millimetreText(request.tolerance)));
    if (const std::optional<double> wider = InterchangePage::widerTolerance(request.tolerance))
        out += QString::fromUtf8("，按F11把公差放宽到 ±%1 mm 再查").arg(*wider);
    return out;
}

} // namespace

QString InterchangePage::queryWords() const {
    QStringList words;
    if (!m_text->text().trimmed().isEmpty())
        words.append(m_text->text().trimmed());
    const std::pair<const char*, QLineEdit*> sizes[]{
        {"d", m_inner}, {"D", m_outer}, {"B", m_height}};
    for (const auto& [name, box] : sizes)
        if (!box->text().trimmed().isEmpty())
            words.append(QString::fromLatin1(name) + box->text().trimmed());
    return words.join(' ');
}

void InterchangePage::allBrands() {
    if (!m_allBrands->isEnabled())
        return;
    const std::string typed = m_text->text().toStdString();
    const interchange::BrandWord brand = interchange::leadingBrand(typed);
    if (brand.brand.empty())
        return;
    m_text->setText(QString::fromUtf8(brand.rest.data(), qsizetype(brand.rest.size())).trimmed());
    lookUp();
}

void InterchangePage::showResult(interchange::LookupResult result) {
    m_sortExpression.clear();
    m_model->setSortMarker(-1, {});
    m_model->setResult(std::move(result));
    const interchange::LookupResult& shown = m_model->result();
    showCaption();
    QString typed = QString::fromUtf8("查询：") + text(shown.request().description());
    if (!shown.empty() && shown.count(interchange::Basis::Nearest) == shown.size())
        typed += nearestOnlyText(shown.request());
    m_typed->setText(typed);
    // Offered only where the brand came with the text, which F6 can take away.
    m_allBrands->setEnabled(!shown.request().brand.empty() && !shown.request().key.empty());
    m_grid->setEmptyText(shown.empty() ? emptyResultText(shown.request()) : QString());
    m_grid->setExportName(exportFileName(QString::fromUtf8(kExportPrefix), m_query, ".csv"));
    fitColumns();
    markFirstRow();
}

void InterchangePage::showCaption() {
    const interchange::LookupResult& shown = m_model->result();
    QString caption = text(shown.caption());
    if (m_model->directOnly())
        caption += QString::fromUtf8("，显示可直接替换%1条").arg(m_model->recordCount());
    m_resultPages->setCaption(m_resultPages->indexOf(m_resultPage), caption);
}

void InterchangePage::showNoResult(const QString& why) {
    m_sortExpression.clear();
    m_model->setSortMarker(-1, {});
    m_model->setResult({});
    m_resultPages->setCaption(m_resultPages->indexOf(m_resultPage),
                              QString::fromUtf8(kResultPageCaption));
    m_typed->clear();
    m_allBrands->setEnabled(false);
    m_grid->setEmptyText(why);
    m_query.clear();
}

void InterchangePage::markFirstRow() {
    if (m_model->rowCount() == 0)
        return;
    const QModelIndex first = m_model->index(0, m_grid->horizontalHeader()->logicalIndex(0));
    m_grid->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    m_grid->scrollToTop();
}

void InterchangePage::fitColumns() {
    QHeaderView* titles = m_grid->horizontalHeader();
    std::vector<ColumnNeed> needs;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const int least = titles->sectionSizeHint(column);
        const auto shown = ResultColumn(column);
        // Room to spare goes to the text columns: a longer model or type than the rows hold now
        // is the likelier one to come.
        const bool grows = shown == ResultColumn::NewModel || shown == ResultColumn::OldModel ||
                           shown == ResultColumn::BrandModel || shown == ResultColumn::BearingType;
        int wanted = std::max(least, m_grid->sizeHintForColumn(column));
        if (shown == ResultColumn::Differences) {
            // Where no row differs (a size lookup, only exact rows) the column would say
            // nothing: it gives its room to the others.
            const auto matches = m_model->result().matches();
            const bool anyDifference =
                std::any_of(matches.begin(), matches.end(), [](const interchange::Match& match) {
                    return !match.differences.empty();
                });
            m_grid->setColumnHidden(column, !anyDifference);
            if (!anyDifference) {
                needs.push_back({0, 0, false});
                continue;
            }
            // A long 差异 is read whole in its tooltip; the models and the type need the room
            // more.
            wanted =
                std::min(wanted, std::max(least, m_grid->fontMetrics().horizontalAdvance(
                                                     QString::fromUtf8("两面接触式密封，游隙"))));
        }
        needs.push_back({wanted, least, grows});
    }
    // The room beside the vertical scroll bar whenever the rows need one.
    const QSize room = m_grid->maximumViewportSize();
    const bool scrolls = m_grid->verticalHeader()->length() > room.height();
    const int scrollBar = scrolls ? m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const std::vector<int> widths = bearing::fitColumns(needs, room.width() - scrollBar);
    for (std::size_t column = 0; column < widths.size(); ++column)
        m_grid->setColumnWidth(int(column), widths[column]);
}

} // namespace bearing
