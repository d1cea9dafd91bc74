// The brands of a catalogue's rows.
#include "interchange/catalogue_brands.h"

#include "interchange/designation_key.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace bearing::interchange {

std::string brandOf(std::string_view brandModel) {
    const std::string_view rest = brandModelWithoutBrand(brandModel);
    std::string_view word = brandModel.substr(0, brandModel.size() - rest.size());
    while (!word.empty() && word.back() == ' ')
        word.remove_suffix(1);
    while (!word.empty() && word.front() == ' ')
        word.remove_prefix(1);
    std::string brand(word);
    for (char& c : brand)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return brand;
}

CatalogueBrands::CatalogueBrands(const Table& table, const GridColumns& columns)
    : m_names{std::string()}, m_counts{0}, m_rowBrands(table.rowCount()) {
    const std::size_t column = columns[static_cast<std::size_t>(catalogue::GridColumn::BrandModel)];
    std::unordered_map<std::string, std::uint32_t> ids;
    for (std::size_t row = 0; row < m_rowBrands.size(); ++row) {
        const auto brandModel = table.cell(row, column);
        if (!brandModel)
            continue;
        std::string brand = brandOf(*brandModel);
        if (brand.empty())
            continue;
        const auto [it, added] =
            ids.try_emplace(std::move(brand), static_cast<std::uint32_t>(m_names.size()));
        if (added) {
            m_names.push_back(it->first);
            m_counts.push_back(0);
        }
        m_rowBrands[row] = it->second;
        ++m_counts[it->second];
    }
}

std::vector<std::string> CatalogueBrands::leading(std::size_t count) const {
    std::vector<std::size_t> order(m_names.size() - 1);
    std::iota(order.begin(), order.end(), std::size_t{1});
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_counts[a] != m_counts[b] ? m_counts[a] > m_counts[b] : m_names[a] < m_names[b];
    });
    order.resize(std::min(order.size(), count));
    std::vector<std::string> brands;
    for (const std::size_t id : order)
        brands.push_back(m_names[id]);
    return brands;
}

} // namespace bearing::interchange
