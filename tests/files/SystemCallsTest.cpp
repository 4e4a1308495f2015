// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam of the file library's calls to the system: a test can fail any call, a call it
// fails is not made, and the error says which call failed, on what file, and why.
#include "files/SystemCalls.h"
#include "TemporaryFolder.h"
#include "files/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SystemCalls : public ::testing::Test {
protected:
    void TearDown() override { SetCallHook(nullptr); }

    // Records each call the library makes, as "<call> <path>", and lets it go on.
    void Record() {
        SetCallHook([this](const TCallSite& site) {
            calls.push_back(CallName(site.Call) + (" " + std::string(site.Path)));
            return 0;
        });
    }

    TemporaryFolder folder;
    std::vector<std::string> calls;
};

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

// A call the hook refuses is not made: the file it would have removed is still there, and the
// error is the refused call's, on its path, with the hook's number and the system's text.
TEST_F(SystemCalls, ARefusedCallIsNotMadeAndItsErrorSaysWhichWhereAndWhy) {
    folder.Put("kept", "abc");
    const std::string path = folder.At("kept");
    SetCallHook([](const TCallSite& site) { return site.Call == TCall::UnlinkAt ? EACCES : 0; });
    const TFileError error = posix::UnlinkAt(AT_FDCWD, path);
    EXPECT_TRUE(Exists(path));
    EXPECT_EQ(error.Step, TCall::UnlinkAt);
    EXPECT_EQ(error.File, path);
    EXPECT_EQ(error.Errno, EACCES);
    EXPECT_EQ(error.Reason, "Permission denied");

    SetCallHook(nullptr);
    EXPECT_FALSE(posix::UnlinkAt(AT_FDCWD, path));
    EXPECT_FALSE(Exists(path));
}

// A read goes through the seam call by call, and opens the name before it looks at what it
// opened: nothing can take the name's place between the two.
TEST_F(SystemCalls, AReadOpensFirstThenLooksThenReadsThenCloses) {
    folder.Put("it", "abc");
    const std::string path = folder.At("it");
    Record();
    const TFileBytes read = ReadRegularFile(AT_FDCWD, path, 16);
    EXPECT_FALSE(read.Error) << read.Error.Reason;
    EXPECT_EQ(read.Bytes, "abc");
    const std::vector<std::string> expected = {"openat " + path, "fstat " + path, "read " + path,
                                               "read " + path, "close " + path};
    EXPECT_EQ(calls, expected);
}

// A read the system fails names the step and the file it was opened under, and gives no bytes.
TEST_F(SystemCalls, AFailedReadNamesTheReadAndTheFile) {
    folder.Put("it", "abc");
    const std::string path = folder.At("it");
    SetCallHook([](const TCallSite& site) { return site.Call == TCall::Read ? EIO : 0; });
    const TFileBytes read = ReadRegularFile(AT_FDCWD, path, 16);
    EXPECT_EQ(read.Bytes, "");
    EXPECT_EQ(read.Error.Step, TCall::Read);
    EXPECT_EQ(read.Error.File, path);
    EXPECT_EQ(read.Error.Reason, "Input/output error");
}

// A close the hook fails reports the failure and still releases the descriptor, as Linux's
// close does: a program that saves all day never runs out of descriptors.
TEST_F(SystemCalls, ARefusedCloseStillReleasesTheDescriptor) {
    folder.Put("it", "abc");
    TFileHandle file;
    ASSERT_FALSE(posix::OpenAt(AT_FDCWD, folder.At("it"), O_RDONLY | O_CLOEXEC, file));
    const int descriptor = file.Get();
    SetCallHook([](const TCallSite& site) { return site.Call == TCall::Close ? EIO : 0; });
    const TFileError error = file.Close();
    EXPECT_EQ(error.Step, TCall::Close);
    EXPECT_EQ(error.Errno, EIO);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
}

// What the hook itself calls through the library is made and is not put to it: a hook may look
// at the disk the way the program does.
TEST_F(SystemCalls, WhatTheHookCallsIsNotPutToIt) {
    folder.Put("it", "abc");
    const std::string path = folder.At("it");
    std::vector<std::string> seen;
    SetCallHook([&](const TCallSite& site) {
        seen.push_back(CallName(site.Call));
        return ReadRegularFile(AT_FDCWD, path, 16).Bytes == "abc" ? 0 : EIO;
    });
    struct stat status {};
    EXPECT_FALSE(posix::FstatAt(AT_FDCWD, path, status, 0));
    EXPECT_EQ(seen, std::vector<std::string>{"fstatat"});
}

// An environment variable the hook refuses is not there.
TEST_F(SystemCalls, ARefusedVariableIsNotThere) {
    ASSERT_EQ(::setenv("FILES_TEST_VARIABLE", "set", 1), 0);
    ASSERT_STREQ(posix::GetEnv("FILES_TEST_VARIABLE"), "set");
    SetCallHook([](const TCallSite& site) {
        return site.Call == TCall::GetEnv && site.Path == "FILES_TEST_VARIABLE" ? ENOENT : 0;
    });
    EXPECT_EQ(posix::GetEnv("FILES_TEST_VARIABLE"), nullptr);
    ::unsetenv("FILES_TEST_VARIABLE");
}
