// Caching decoded tables when memory runs out on the thread that writes them: the search goes on
// with its rows, the connection ends quietly, and what was not kept is kept by a later search.
// The allocation of one size fails on any thread but the test's own, as an order of every row
// would under memory pressure; this program replaces the global operator new to do it.
#include "db/connection.h"
#include "db/content_key.h"
#include "db/result_set.h"
#include "db/table_cache.h"
#include "jet/jet_reader.h"
#include "sql/row_order.h"
#include "sql/sql_evaluator.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/table_of.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace bearing;
namespace fs = std::filesystem;

namespace {

std::atomic<std::size_t> g_failingSize{0};
std::atomic<bool> g_failed{false};
std::thread::id g_testThread;

} // namespace

void* operator new(std::size_t size) {
    if (size != 0 && size == g_failingSize.load() && std::this_thread::get_id() != g_testThread) {
        g_failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// Replaced too, so that a sanitizer's own version never hands out a block the ones above free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

constexpr std::size_t kRows = 5003;
// The order of every row the writing computes for the next process.
constexpr std::size_t kOrderBytes = kRows * sizeof(std::uint32_t);

const std::string kOrdered = R"(select * from zqbearing where wjin like "5%" order by newno)";
const std::string kOther = R"(select * from zqbearing where wjin like "6%")";
const SortKey kByModel{0, SortDirection::Ascending};

class CachingFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_testThread = std::this_thread::get_id();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_dir = fs::temp_directory_path() /
                ("caching_fault_test_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_oldCache = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", m_dir.c_str(), 1);

        // Content no other test decoded, so that this one decodes and keeps it.
        std::vector<test::CatalogueRow> rows;
        for (std::size_t i = 0; i < kRows; ++i)
            rows.push_back({JetValue{std::to_string((i * 7919) % kRows) + "-" + name}, test::null,
                            test::text("SKF"), test::whole(static_cast<std::int32_t>(i % 100)),
                            JetValue{static_cast<double>(i % 50)}, JetValue{std::to_string(i % 9)},
                            test::text("t")});
        m_bytes = test::catalogueImage(rows, test::kMixedDimensions, FileSignature::Working);
        test::writeFile(m_dir / "bde.mdb", m_bytes);
        m_connection.setConnectionText("provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                       (m_dir / "bde.mdb").string());
    }
    void TearDown() override {
        g_failingSize = 0;
        g_failed = false;
        if (m_oldCache)
            ::setenv("XDG_CACHE_HOME", m_oldCache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        fs::remove_all(m_dir);
    }

    // Rows the statement selects on the file decoded apart from the connection.
    std::size_t expectedCount(const std::string& statement) const {
        return runSelect(statement, test::resolverFor(JetDatabase(m_bytes).readTable("ZQbearing")))
            .rows.size();
    }

    // The entry kept for the catalogue; nullptr when there is none.
    std::shared_ptr<const Table> cachedEntry() const {
        return TableCache(m_dir / "bearing-lookup")
            .load(contentKey(m_bytes.data() + 16, m_bytes.size() - 16), "ZQbearing");
    }

    // Opens the statement as the command line does: one search, its table kept beside it.
    void openOnce(ResultSet& rs, const std::string& statement) {
        rs.setPlan(kOneSearchOnly);
        rs.setStatementLines({statement});
        rs.open();
    }

    // Until the writing has met its failure and handed it back, its end left for the connection
    // to collect.
    static void waitForTheFailure(const Connection& connection) {
        connection.waitForCaching();
        ASSERT_TRUE(g_failed);
    }

    fs::path m_dir;
    std::optional<std::string> m_oldCache;
    std::vector<unsigned char> m_bytes;
    Connection m_connection;
};

} // namespace

TEST_F(CachingFaultTest, SearchAfterAFailedKeepingLoadsEveryRow) {
    ResultSet rs(m_connection);
    g_failingSize = kOrderBytes;
    openOnce(rs, kOrdered);
    EXPECT_EQ(rs.recordCount(), expectedCount(kOrdered));
    waitForTheFailure(m_connection);

    ResultSet next(m_connection);
    EXPECT_NO_THROW(openOnce(next, kOther));
    EXPECT_TRUE(next.isOpen());
    EXPECT_EQ(next.recordCount(), expectedCount(kOther));
    EXPECT_NO_THROW(m_connection.finishCaching());
}

TEST_F(CachingFaultTest, ConnectionEndsQuietlyWithAFailedKeepingPending) {
    {
        Connection c;
        c.setConnectionText(m_connection.connectionText());
        ResultSet rs(c);
        g_failingSize = kOrderBytes;
        openOnce(rs, kOrdered);
        waitForTheFailure(c);
    }
    EXPECT_EQ(cachedEntry(), nullptr);
}

// The order is noted as kept only once it is written: the search after the failure writes it.
TEST_F(CachingFaultTest, OrderThatFailedToBeKeptIsKeptByTheNextSearch) {
    ResultSet rs(m_connection);
    g_failingSize = kOrderBytes;
    openOnce(rs, kOrdered);
    EXPECT_NO_THROW(m_connection.finishCaching());
    ASSERT_TRUE(g_failed);
    EXPECT_EQ(cachedEntry(), nullptr);

    g_failingSize = 0;
    ResultSet again(m_connection);
    openOnce(again, kOrdered);
    m_connection.finishCaching();
    const auto kept = cachedEntry();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(keptTableOrder(*kept, kByModel));
}
