// Running one of our programs as a user runs it, and reading what it leaves behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bearing::test {

struct ProgramOutcome {
    int status = -1; // the exit status; -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

struct ProgramPlace {
    // Where the program runs; empty: where the test runs.
    std::filesystem::path folder;
    // Where its standard output and error are kept while it runs: outside `folder`, so that the
    // folder holds only what the program leaves there.
    std::filesystem::path scratch;
    // Its messages' language (LANG, with LC_ALL and LC_MESSAGES unset); null: the test's own.
    const char* language = nullptr;
    // The file its standard input reads; empty: the test's own input.
    std::filesystem::path input{};
};

[[nodiscard]] ProgramOutcome runProgram(const char* program, const std::vector<std::string>& args,
                                        const ProgramPlace& place);

[[nodiscard]] std::string readText(const std::filesystem::path& file);
[[nodiscard]] std::vector<unsigned char> readBytes(const std::filesystem::path& file);

} // namespace bearing::test
