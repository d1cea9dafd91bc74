// The catalogue index kept in the cache folder: a later process reads back
// exactly the index it would make, and one made for another table is not used.
#include "interchange/cached_index.h"

#include "tests/support/table_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace bearing;
using namespace bearing::interchange;
namespace fs = std::filesystem;

namespace {

constexpr ContentKey kKey{0x0123456789abcdefu, 0xfedcba9876543210u, 8192};

// newNO, oldNO, DZAO, WJIN, NJIN, GDU, BTYPE.
std::shared_ptr<const Table> bearings(std::size_t extraRows = 0) {
    const auto null = std::nullopt;
    std::vector<std::vector<test::Cell>> rows{
        {"6204-2RS", "180204", "NSK 6204DDU", "47", "20", "14", "深沟球轴承"},
        {"6204-2RS", "180204", "SKF 6204-2RS1", "47", "20", " 14.0 ", "深沟球轴承"},
        {"62/22", null, "SKF 62/22", "50", "22", "14", "深沟球轴承"},
        {"", "", "", "", "bis 14", null, null},
        {"NJ210E", "42210", "SKF NJ210ECP", "90", "50", "20", "圆柱滚子轴承"},
    };
    for (std::size_t i = 0; i < extraRows; ++i)
        rows.push_back({"6205", "205", "SKF 6205", "52", "25", "15", "深沟球轴承"});
    return test::tableOf("ZQbearing",
                         {{"newNO"}, {"oldNO"}, {"DZAO"}, {"WJIN"}, {"NJIN"}, {"GDU"}, {"BTYPE"}},
                         rows);
}

void expectSameIndex(const CatalogueIndex& kept, const CatalogueIndex& made) {
    ASSERT_EQ(kept.rowCount(), made.rowCount());
    for (std::uint32_t row = 0; row < made.rowCount(); ++row) {
        for (const KeyColumn column :
             {KeyColumn::NewModel, KeyColumn::OldModel, KeyColumn::BrandModel}) {
            EXPECT_EQ(kept.keys(column).key(row), made.keys(column).key(row)) << row;
        }
        EXPECT_EQ(kept.rowReadings()[row], made.rowReadings()[row]) << row;
        for (const SizeColumn column : {SizeColumn::Inner, SizeColumn::Outer, SizeColumn::Height})
            EXPECT_EQ(std::bit_cast<std::uint64_t>(kept.size(column, row)),
                      std::bit_cast<std::uint64_t>(made.size(column, row)))
                << row;
        const std::string_view key = made.keys(KeyColumn::NewModel).key(row);
        EXPECT_EQ(kept.rowsWithNewModelKey(key), made.rowsWithNewModelKey(key)) << row;
    }
    for (const KeyColumn column :
         {KeyColumn::NewModel, KeyColumn::OldModel, KeyColumn::BrandModel}) {
        const RowsByBasic& keptReadings = kept.rowsByBasic(column);
        const RowsByBasic& madeReadings = made.rowsByBasic(column);
        EXPECT_TRUE(std::ranges::equal(keptReadings.basics(), madeReadings.basics()));
        EXPECT_TRUE(std::ranges::equal(keptReadings.text(), madeReadings.text()));
        EXPECT_TRUE(std::ranges::equal(keptReadings.rows(), madeReadings.rows()));
        EXPECT_TRUE(std::ranges::equal(keptReadings.marks(), madeReadings.marks()));
    }
}

class CachedIndex : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("cached_index_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The index a process makes for `table` and keeps.
    std::shared_ptr<const CatalogueIndex> makeAndKeep(const std::shared_ptr<const Table>& table) {
        const auto index = catalogueIndex(table, gridColumnsOf(*table), m_cache, kKey);
        EXPECT_TRUE(index->startCaching()) << "made, not read from the folder";
        cacheCatalogueIndex(*index, *table, gridColumnsOf(*table), m_cache, kKey);
        return index;
    }

    fs::path m_dir;
    TableCache m_cache{fs::path()};
};

} // namespace

TEST_F(CachedIndex, LaterProcessReadsBackTheIndexItWouldMake) {
    m_cache = TableCache(m_dir);
    const auto made = makeAndKeep(bearings());
    // A table decoded anew, as a later process has: the index comes from the folder.
    const auto table = bearings();
    const auto kept = catalogueIndex(table, gridColumnsOf(*table), m_cache, kKey);
    ASSERT_NE(kept, made);
    EXPECT_FALSE(kept->startCaching()) << "read from the folder, so kept already";
    expectSameIndex(*kept, *made);
    EXPECT_EQ(catalogueIndex(table, gridColumnsOf(*table), m_cache, kKey), kept);
}

TEST_F(CachedIndex, IndexKeptForAnotherTableUnderTheSameContentIsMadeAnew) {
    m_cache = TableCache(m_dir);
    (void)makeAndKeep(bearings());
    const auto longer = bearings(2);
    const auto index = catalogueIndex(longer, gridColumnsOf(*longer), m_cache, kKey);
    ASSERT_TRUE(index->startCaching());
    expectSameIndex(*index, CatalogueIndex(*longer, gridColumnsOf(*longer)));
    cacheCatalogueIndex(*index, *longer, gridColumnsOf(*longer), m_cache, kKey);

    GridColumns swapped = gridColumnsOf(*longer);
    std::swap(swapped[0], swapped[1]);
    const auto other = bearings(2);
    const auto swappedIndex = catalogueIndex(other, swapped, m_cache, kKey);
    EXPECT_TRUE(swappedIndex->startCaching());
    EXPECT_EQ(swappedIndex->keys(KeyColumn::NewModel).key(0), "180204");
}
