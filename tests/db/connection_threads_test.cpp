// Connections on several threads at once: each searches its own result set while the others
// search the same catalogue or another, decoding, adopting and reading the shared content and
// adding orders and masks to its tables, and while the cache folder is stored into and pruned.
// Short here; under ThreadSanitizer it is the check that the sharing is guarded.
#include "db/connection.h"
#include "db/result_set.h"
#include "db/table_cache.h"
#include "jet/jet_reader.h"
#include "sql/row_order.h"
#include "sql/sql_evaluator.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/table_of.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace bearing;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRows = 1500;
constexpr int kThreads = 4;
constexpr int kRunsEach = 10;

std::vector<test::CatalogueRow> rows(int variant) {
    std::mt19937 rng(1234 + variant);
    std::vector<test::CatalogueRow> out;
    for (std::size_t i = 0; i < kRows; ++i) {
        const std::string model = std::to_string(rng() % 100000) + "-" + std::to_string(i % 97) +
                                  "v" + std::to_string(variant) + "p" + std::to_string(::getpid());
        out.push_back({JetValue{model}, JetValue{std::to_string(i)}, JetValue{"SKF " + model},
                       JetValue{static_cast<std::int32_t>(rng() % 400)},
                       JetValue{static_cast<double>(rng() % 200)},
                       JetValue{std::to_string(rng() % 90)},
                       JetValue{std::string("深沟球轴承 0类")}});
    }
    return out;
}

const std::vector<std::string> kStatements{
    R"(select * from zqbearing where newno like "%12%" or oldno like "%12%" order by newno)",
    R"(select * from zqbearing where wjin like "5%")",
    R"(select * from zqbearing order by newno)",
    R"(select * from zqbearing where newno like "%3%" and gdu like "1%" order by wjin desc)",
};
const std::vector<std::string> kSorts{"WJIN DESC", "newNO ASC", "NJIN ASC"};
// Masks from the first row on, the window's plan, and the command line's.
const std::vector<SelectPlan> kPlans{SelectPlan{0, true}, SelectPlan{}, kOneSearchOnly};

struct Expected {
    std::vector<std::uint32_t> rows;
    std::vector<std::uint32_t> sorted;
};

// What each statement and sort gives on a table decoded apart from any connection.
std::vector<std::vector<Expected>> expectedOn(const std::vector<unsigned char>& bytes) {
    const auto table = JetDatabase(bytes).readTable("ZQbearing");
    std::vector<std::vector<Expected>> out;
    for (const std::string& statement : kStatements) {
        out.emplace_back();
        const SelectResult result = runSelect(statement, test::resolverFor(table));
        for (const std::string& sort : kSorts) {
            Expected e{result.rows, result.rows};
            orderRows(*table, parseSortExpression(*table, sort), e.sorted);
            out.back().push_back(std::move(e));
        }
    }
    return out;
}

std::vector<std::uint32_t> rowsOf(const ResultSet& rs) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < rs.recordCount(); ++i)
        out.push_back(rs.rowAt(i));
    return out;
}

class ConnectionThreadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir =
            fs::temp_directory_path() / ("connection_threads_test_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const char* old = std::getenv("XDG_CACHE_HOME");
        m_oldCache = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", (m_dir / "cache").c_str(), 1);
    }
    void TearDown() override {
        if (m_oldCache)
            ::setenv("XDG_CACHE_HOME", m_oldCache->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
        fs::remove_all(m_dir);
    }

    fs::path m_dir;
    std::optional<std::string> m_oldCache;
};

// Keeps storing entries for made-up contents, each store pruning the folder down to the
// newest few, so that the entries the searches keep and read come and go meanwhile.
void storeAndPrune(const std::atomic<bool>& stop) {
    const TableCache cache(defaultCacheFolder());
    for (std::uint64_t i = 1; !stop.load(); ++i) {
        Table junk("ZQbearing", {{"newNO", ValueKind::Text, StoredType::Text}});
        for (int r = 0; r < 50; ++r)
            junk.appendText("junk" + std::to_string(i * 100 + r));
        const ContentKey key{i * 7919u, 42u, 4096u + i};
        (void)cache.store(key, "ZQbearing", junk);
        (void)cache.load(key, "ZQbearing");
    }
}

} // namespace

TEST_F(ConnectionThreadsTest, ConnectionsOnSeveralThreadsEachGetTheirOwnRightRows) {
    std::vector<fs::path> files;
    std::vector<std::vector<std::vector<Expected>>> expected;
    for (int variant = 0; variant < 2; ++variant) {
        const auto bytes =
            test::catalogueImage(rows(variant), test::kMixedDimensions, FileSignature::Working);
        files.push_back(m_dir / ("bde" + std::to_string(variant) + ".mdb"));
        test::writeFile(files.back(), bytes);
        expected.push_back(expectedOn(bytes));
    }

    std::atomic<bool> stop{false};
    std::thread pruner(storeAndPrune, std::cref(stop));
    std::vector<std::vector<std::string>> faults(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            Connection c;
            ResultSet rs(c);
            rs.setPlan(kPlans[t % kPlans.size()]);
            for (int r = 0; r < kRunsEach; ++r) {
                // Every thread moves between the two catalogues, so that the content the
                // process keeps changes under the others.
                const std::size_t file = (t + r / 3) % files.size();
                const std::size_t statement = (t + r) % kStatements.size();
                const std::size_t sort = r % kSorts.size();
                const std::string where =
                    "thread " + std::to_string(t) + " run " + std::to_string(r) + ": ";
                try {
                    c.disconnect();
                    c.setConnectionText("provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                                        files[file].string());
                    if (r % 2)
                        c.fingerprintAhead(files[file].string());
                    rs.setStatementLines({kStatements[statement]});
                    rs.open();
                    const Expected& want = expected[file][statement][sort];
                    if (rowsOf(rs) != want.rows)
                        faults[t].push_back(where + "rows differ");
                    rs.setSortExpression(kSorts[sort]);
                    if (rowsOf(rs) != want.sorted)
                        faults[t].push_back(where + "sorted rows differ");
                } catch (const std::exception& e) {
                    faults[t].push_back(where + e.what());
                }
            }
        });
    for (std::thread& t : threads)
        t.join();
    stop = true;
    pruner.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(faults[t].empty()) << ::testing::PrintToString(faults[t]);
}
