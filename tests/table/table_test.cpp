// Joining tables built apart: the rows of the second follow the first's, cell for cell. Orders
// and masks asked of one table from several threads at once.
#include "table/table.h"

#include "sql/row_order.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace bearing {
namespace {

std::string textOf(std::size_t row) {
    return "6204-2RS/C3 row " + std::to_string(row);
}

// Row `row` of a table filled by fill(): text, Null every seventh row, empty text every fifth.
void appendRow(Table& table, std::size_t row) {
    table.appendText(textOf(row));
    if (row % 7 == 0)
        table.appendNull();
    else if (row % 5 == 0)
        table.appendText("");
    else
        table.appendText(std::to_string(row));
}

TEST(TableTest, AppendedRowsFollowInOrderAndLeaveTheirTableEmpty) {
    // The second table's text and cells span several of the pieces they are moved in.
    constexpr std::size_t kFirst = 1000, kSecond = 400'000;
    const std::vector<Column> columns{{"A", ValueKind::Text}, {"B", ValueKind::Text}};
    Table joined("t", columns);
    for (std::size_t row = 0; row < kFirst; ++row)
        appendRow(joined, row);
    Table second("t", columns);
    for (std::size_t row = kFirst; row < kFirst + kSecond; ++row)
        appendRow(second, row);

    joined.appendRows(std::move(second));

    EXPECT_EQ(second.rowCount(), 0u);
    EXPECT_TRUE(second.text().empty());
    ASSERT_EQ(joined.rowCount(), kFirst + kSecond);
    for (std::size_t row = 0; row < joined.rowCount(); ++row) {
        ASSERT_EQ(joined.cell(row, 0), textOf(row)) << row;
        const auto b = joined.cell(row, 1);
        if (row % 7 == 0)
            ASSERT_FALSE(b) << row;
        else
            ASSERT_EQ(b, row % 5 == 0 ? std::string() : std::to_string(row)) << row;
    }
}

// Searches on several threads share one decoded table. Whatever the interleaving, each order and
// each column's masks are kept once, every thread is handed the one kept, and it is what a table
// used by one thread alone gets.
TEST(TableTest, OrdersAndMasksAskedForOnSeveralThreadsAreKeptOnceForAll) {
    constexpr std::size_t kRows = 3000;
    constexpr int kThreads = 4;
    const std::vector<Column> columns{{"A", ValueKind::Text}, {"B", ValueKind::Number}};
    Table alone("t", columns);
    Table shared("t", columns);
    for (std::size_t row = 0; row < kRows; ++row) {
        appendRow(alone, (row * 7919) % kRows);
        appendRow(shared, (row * 7919) % kRows);
    }
    const std::array<SortKey, 4> keys{
        SortKey{0, SortDirection::Ascending}, SortKey{0, SortDirection::Descending},
        SortKey{1, SortDirection::Ascending}, SortKey{1, SortDirection::Descending}};
    const std::array<std::size_t, 2> maskColumns{0, 1};

    struct Seen {
        std::vector<std::span<const std::uint32_t>> orders; // by key
        std::vector<std::span<const BigramMask>> masks;     // of both columns
        std::span<const BigramMask> firstAsked;             // of column t % 2 alone, before
    };
    std::vector<Seen> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread asks in another order, so that some find what others kept.
            seen[t].orders.resize(keys.size());
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const std::size_t k = (i + t) % keys.size();
                seen[t].orders[k] = tableOrder(shared, keys[k]);
            }
            seen[t].firstAsked = shared.bigramMasks(std::span(maskColumns).subspan(t % 2, 1))[0];
            seen[t].masks = shared.bigramMasks(maskColumns);
        });
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(shared.orders().size(), keys.size());
    const auto aloneMasks = alone.bigramMasks(maskColumns);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto aloneOrder = tableOrder(alone, keys[k]);
            EXPECT_EQ(seen[t].orders[k].data(), seen[0].orders[k].data()) << k;
            EXPECT_TRUE(std::ranges::equal(seen[t].orders[k], aloneOrder)) << k;
        }
        EXPECT_EQ(seen[t].firstAsked.data(), seen[t].masks[t % 2].data());
        for (std::size_t c = 0; c < maskColumns.size(); ++c) {
            EXPECT_EQ(seen[t].masks[c].data(), seen[0].masks[c].data()) << c;
            EXPECT_TRUE(std::ranges::equal(seen[t].masks[c], aloneMasks[c])) << c;
        }
    }
}

} // namespace
} // namespace bearing
