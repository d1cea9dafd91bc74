// A test that runs bearing-catalog as a user runs it, in a work folder of its
// own, and looks at what the program left there.
#pragma once

#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace bearing::test {

class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // A parameterised test's name holds a '/', which would leave its parent folder behind.
        std::replace(name.begin(), name.end(), '/', '_');
        m_root = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        m_dir = m_root / "work";
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // Runs bearing-catalog in the work folder, its messages in `language`
    // (null: the test's own), reading `input` as its standard input (empty:
    // the test's own); its output is kept beside the folder, so the folder
    // holds only what the program leaves there.
    [[nodiscard]] ProgramOutcome runCatalog(const std::vector<std::string>& args,
                                            const char* language = nullptr,
                                            const std::filesystem::path& input = {}) const {
        return runProgram(BEARING_CATALOG_EXE, args, {m_dir, m_root, language, input});
    }

    [[nodiscard]] std::set<std::string> filesLeft() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::filesystem::path m_root;
    std::filesystem::path m_dir;
};

} // namespace bearing::test
