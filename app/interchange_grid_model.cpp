// The interchange page's grid model.
#include "app/interchange_grid_model.h"

#include <numeric>

namespace bearing {

namespace {

using interchange::ResultColumn;

QStringList resultTitles() {
    QStringList titles;
    for (std::size_t c = 0; c < interchange::kResultColumns; ++c) {
        const std::string_view title = interchange::resultColumnTitle(ResultColumn(c));
        titles.append(QString::fromUtf8(title.data(), qsizetype(title.size())));
    }
    return titles;
}

// The three columns ahead of the catalogue's: a warm tint for why a row is there and what
// differs, the dimensions' blue for how far its size is off.
const QColor kBasisBackground{0xFF, 0xF4, 0xD6};
const QColor kBasisText{0x80, 0x40, 0x00};
// A size match of another type than the starting row's: the same size, yet no replacement.
const QColor kTypeDiffersText{0xC0, 0x00, 0x00};

} // namespace

InterchangeGridModel::InterchangeGridModel(QObject* parent) : GridModel(resultTitles(), parent) {}

void InterchangeGridModel::setResult(interchange::LookupResult result) {
    beginResetModel();
    m_result = std::move(result);
    m_deviations.clear();
    m_deviations.reserve(m_result.size());
    for (std::size_t position = 0; position < m_result.size(); ++position)
        m_deviations.push_back(m_result.deviationText(position));
    m_orderColumn.reset();
    makeOrder();
    endResetModel();
}

void InterchangeGridModel::setOrder(std::optional<ResultColumn> column, SortDirection direction) {
    beginResetModel();
    m_orderColumn = column;
    m_direction = direction;
    makeOrder();
    endResetModel();
}

void InterchangeGridModel::setDirectOnly(bool directOnly) {
    beginResetModel();
    m_directOnly = directOnly;
    makeOrder();
    endResetModel();
}

void InterchangeGridModel::makeOrder() {
    if (m_orderColumn) {
        m_order = interchange::orderedPositions(m_result, *m_orderColumn, m_direction);
    } else {
        m_order.resize(m_result.size());
        std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    }
    if (m_directOnly)
        std::erase_if(m_order,
                      [this](std::size_t position) { return !m_result[position].direct(); });
}

std::optional<std::string_view> InterchangeGridModel::cellText(std::size_t position,
                                                               int column) const {
    const std::size_t match = m_order[position];
    const auto shown = ResultColumn(column);
    if (shown == ResultColumn::Basis)
        return interchange::basisText(m_result[match]);
    if (shown == ResultColumn::Deviation) {
        // Designation matches have no deviation: an empty cell, as a Null is.
        if (m_deviations[match].empty())
            return std::nullopt;
        return m_deviations[match];
    }
    if (shown == ResultColumn::Differences) {
        const std::string& differences = m_result[match].differences;
        if (differences.empty())
            return std::nullopt;
        return differences;
    }
    return m_result.value(match, *interchange::catalogueColumn(shown));
}

QVariant InterchangeGridModel::cellLook(const QModelIndex& index, int role) const {
    const auto shown = ResultColumn(index.column());
    const auto catalogueColumn = interchange::catalogueColumn(shown);
    const bool typeDiffers = m_result[m_order[std::size_t(index.row())]].typeDiffers;
    switch (role) {
    case Qt::BackgroundRole:
        if (catalogueColumn)
            return catalogueBackground(*catalogueColumn);
        return shown == ResultColumn::Deviation ? catalogueBackground(catalogue::GridColumn::Height)
                                                : kBasisBackground;
    case Qt::ForegroundRole:
        if (typeDiffers && shown == ResultColumn::Basis)
            return kTypeDiffersText;
        if (catalogueColumn)
            return catalogueTextColour(*catalogueColumn);
        return shown == ResultColumn::Deviation ? catalogueTextColour(catalogue::GridColumn::Height)
                                                : kBasisText;
    case Qt::ToolTipRole:
        // A 差异 longer than its column is read whole here.
        if (shown == ResultColumn::Differences) {
            const std::string& differences =
                m_result[m_order[std::size_t(index.row())]].differences;
            if (!differences.empty())
                return QString::fromUtf8(differences.data(), qsizetype(differences.size()));
        }
        return {};
    case Qt::TextAlignmentRole:
        if (shown == ResultColumn::Deviation)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

} // namespace bearing
