// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's folder, as the bytes of its path.
#include "vcl/ProgramFolder.h"
#include "ByteNamedFolder.h"

#include <QTemporaryDir>
#include <array>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a program writes to standard output, run with no arguments; empty when it fails.
std::string OutputOf(const std::string& program) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeEnds[1]);
    std::string output;
    std::array<char, 4096> block;
    for (ssize_t got; (got = ::read(pipeEnds[0], block.data(), block.size())) > 0;)
        output.append(block.data(), static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

} // namespace

// A program copied into a folder whose name holds a byte that is not UTF-8 finds that folder,
// byte for byte, as it finds its own build folder.
TEST(ProgramFolder, IsTheFolderOfTheProgramByItsBytes) {
    namespace fs = std::filesystem;
    const fs::path probe = PROGRAM_FOLDER_PROBE;
    EXPECT_EQ(OutputOf(probe.string()), fs::canonical(probe).parent_path().string());

    QTemporaryDir base;
    char resolved[PATH_MAX];
    ASSERT_NE(::realpath(base.path().toLocal8Bit().constData(), resolved), nullptr);
    const ByteNamedFolder odd(resolved, "bin");
    fs::copy_file(probe, odd.Path() + "/probe");
    fs::permissions(odd.Path() + "/probe", fs::perms::owner_all);
    EXPECT_EQ(OutputOf(odd.Path() + "/probe"), odd.Path());
}
