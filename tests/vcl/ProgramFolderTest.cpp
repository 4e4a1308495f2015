// SPDX-License-Identifier: GPL-3.0-or-later
// The running program's folder, as the bytes of its path.
#include "vcl/ProgramFolder.h"
#include "ByteNamedFolder.h"
#include "ProgramOutput.h"

#include <QTemporaryDir>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>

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
