// Replacing a file from pieces: the bytes land in order whatever the pieces'
// sizes, across the blocks the writing gathers them into, and no temporary
// file stays behind.
#include "platform/file_io.h"
#include "platform/scratch_file.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

using namespace bearing;

namespace {

std::vector<unsigned char> pattern(std::size_t size, unsigned seed) {
    std::vector<unsigned char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 31 + seed) % 251);
    return bytes;
}

} // namespace

TEST(FileReplacement, PiecesOfEverySizeLandInOrderAndReplaceTheOldFile) {
    const ScratchFile target("bearing-replace-");
    std::ofstream(target.path()) << "the old content";
    // Small pieces before, between and after ones larger than a block, one
    // exactly a block, and an empty one.
    const std::vector<std::size_t> sizes{13, 3 * kHugePage + 5, 0, kHugePage, kHugePage / 2 + 7, 1};
    std::vector<std::vector<unsigned char>> pieces;
    std::vector<std::span<const std::byte>> views;
    std::vector<unsigned char> expected;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        pieces.push_back(pattern(sizes[i], static_cast<unsigned>(i)));
        expected.insert(expected.end(), pieces.back().begin(), pieces.back().end());
    }
    for (const auto& piece : pieces)
        views.push_back(std::as_bytes(std::span(piece)));

    ASSERT_TRUE(replaceFileUnflushed(target.path(), ".replacing-", views));

    EXPECT_EQ(readWholeFile(target.path()), expected);
    for (const auto& entry : std::filesystem::directory_iterator(target.path().parent_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".replacing-"));
}

TEST(FileReplacement, NoPiecesLeaveAnEmptyFile) {
    const ScratchFile target("bearing-replace-");
    std::ofstream(target.path()) << "the old content";

    ASSERT_TRUE(replaceFileUnflushed(target.path(), ".replacing-", {}));

    EXPECT_EQ(std::filesystem::file_size(target.path()), 0u);
}
