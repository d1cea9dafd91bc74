// A search that leaves the catalogue's bytes as they were leaves its modification time as it was,
// so that backup and sync tools do not copy it after every lookup; a change another program makes
// meanwhile keeps the time it gave the file.
#include "tests/search/search_run_fixture.h"

#include "tests/support/case_name.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

using namespace bearing;
using namespace bearing::search_test;
namespace fs = std::filesystem;

namespace {

// A time long before the test, down to the nanosecond, as a copy from another machine keeps it.
constexpr timespec kLastEdited{1610000000, 123456789};

void setModificationTime(const fs::path& path, const timespec& when) {
    const timespec times[2]{{0, UTIME_OMIT}, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

timespec modificationTime(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mtim;
}

bool isLastEdited(const timespec& t) {
    return t.tv_sec == kLastEdited.tv_sec && t.tv_nsec == kLastEdited.tv_nsec;
}

// Does what another program would do to the catalogue while a run reads it: its caption is shown
// after the statement ran and before the file is sealed again.
class ChangingView : public RecordingView {
  public:
    explicit ChangingView(std::function<void()> change) : m_change(std::move(change)) {}
    void setResultCaption(const std::string& caption) override {
        RecordingView::setResultCaption(caption);
        // The kernel's clock for file times may move in steps of a few milliseconds; another
        // program's write comes at least that long after the run's own.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_change();
    }

  private:
    std::function<void()> m_change;
};

TEST_F(SearchRunTest, SearchOfACatalogueAtRestKeepsItsModificationTime) {
    const Bytes original = catalogueFile(sampleBearings(), FileSignature::AtRest);
    writeBytes(kCatalogueFile, original);
    setModificationTime(kCatalogueFile, kLastEdited);

    for (int search = 0; search < 2; ++search) {
        run(byNewModel("6204"));
        EXPECT_EQ(m_view.captions.back(), "轴承信息查询结果：2条记录相符");
        EXPECT_EQ(readWholeFile(kCatalogueFile), original);
        EXPECT_TRUE(isLastEdited(modificationTime(kCatalogueFile)))
            << "search " << search << " left the time at "
            << modificationTime(kCatalogueFile).tv_sec;
    }
}

TEST_F(SearchRunTest, SealingACatalogueLeftWorkingGivesItANewModificationTime) {
    // A run cut short left the working signature: this run's seal really changes the file.
    writeBytes(kCatalogueFile, catalogueFile(sampleBearings(), FileSignature::Working));
    setModificationTime(kCatalogueFile, kLastEdited);

    run(byNewModel("6204"));

    EXPECT_EQ(head(readWholeFile(kCatalogueFile)), signature(FileSignature::AtRest));
    EXPECT_FALSE(isLastEdited(modificationTime(kCatalogueFile)));
}

struct ChangeCase {
    const char* name;
    std::function<void(const Bytes& atRest)> change;
};

class OtherProgramsChange : public SearchRunTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(OtherProgramsChange, IsNotHiddenByTheRun) {
    const Bytes original = catalogueFile(sampleBearings(), FileSignature::AtRest);
    writeBytes(kCatalogueFile, original);
    setModificationTime(kCatalogueFile, kLastEdited);
    ChangingView view([&] { GetParam().change(original); });

    SearchRun(m_connection, m_resultSet, view).run(byNewModel("6204"));

    EXPECT_EQ(view.captions, std::vector<std::string>{"轴承信息查询结果：2条记录相符"});
    EXPECT_FALSE(isLastEdited(modificationTime(kCatalogueFile)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OtherProgramsChange,
    testing::Values(
        ChangeCase{"appendsToIt",
                   [](const Bytes&) {
                       Bytes grown = readWholeFile(kCatalogueFile);
                       grown.resize(grown.size() + 4096);
                       writeBytes(kCatalogueFile, grown);
                   }},
        // The same size, even the same bytes: a write is a change as far as anyone can tell.
        ChangeCase{"rewritesItInPlace",
                   [](const Bytes&) { writeBytes(kCatalogueFile, readWholeFile(kCatalogueFile)); }},
        ChangeCase{"replacesIt",
                   [](const Bytes& atRest) {
                       writeBytes("replacement.mdb", atRest);
                       fs::rename("replacement.mdb", kCatalogueFile);
                   }}),
    bearing::test::CaseName());

} // namespace
