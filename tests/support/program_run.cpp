// Running one of our programs as a user runs it.
#include "tests/support/program_run.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace bearing::test {

ProgramOutcome runProgram(const char* program, const std::vector<std::string>& args,
                          const ProgramPlace& place) {
    const std::filesystem::path out = place.scratch / "stdout";
    const std::filesystem::path err = place.scratch / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0 ||
            (!place.folder.empty() && ::chdir(place.folder.c_str()) != 0))
            ::_exit(127);
        if (!place.input.empty()) {
            const int i = ::open(place.input.c_str(), O_RDONLY);
            if (i < 0 || ::dup2(i, 0) < 0)
                ::_exit(127);
        }
        if (place.language) {
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_MESSAGES");
            ::setenv("LANG", place.language, 1);
        }
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProgramOutcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readText(out),
                           readText(err)};
    std::error_code ignored;
    std::filesystem::remove(out, ignored);
    std::filesystem::remove(err, ignored);
    return outcome;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace bearing::test
