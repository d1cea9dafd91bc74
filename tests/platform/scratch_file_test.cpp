// Scratch files: fresh and empty, each its own, gone with their object.
#include "platform/scratch_file.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace bearing;

TEST(ScratchFile, IsAFreshEmptyFileRemovedWithItsObject) {
    std::filesystem::path kept;
    {
        const ScratchFile first("bearing-test-");
        const ScratchFile second("bearing-test-");
        kept = first.path();
        EXPECT_NE(first.path(), second.path());
        EXPECT_TRUE(std::filesystem::is_regular_file(first.path()));
        EXPECT_EQ(std::filesystem::file_size(first.path()), 0u);
        EXPECT_EQ(first.path().filename().string().rfind("bearing-test-", 0), 0u);
        std::ofstream(first.path()) << "written by name";
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}
