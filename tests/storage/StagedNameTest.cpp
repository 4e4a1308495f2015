// SPDX-License-Identifier: GPL-3.0-or-later
// Someone who may write into the folder plants a symbolic link at a name a save is about to
// make: the save never writes through it, and the file outside stays as it was.
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

struct PlantedName {
    const char* name;
    // The call of the save whose new name gets the link, just before the call: by the path it
    // creates, or the one a link or a rename starts from.
    TCall call;
    const char* path;
    // The save's error; empty when the step replaces the link itself and the save goes on.
    std::string error;
};

void PrintTo(const PlantedName& planted, std::ostream* out) {
    *out << planted.name;
}

const std::string Exists = ": " + Reason(EEXIST) + ".";

const PlantedName PlantedNames[] = {
    {"Record", TCall::OpenAt, "*.pending", "Could not save \"abc.txt\"" + Exists},
    {"OldCells", TCall::LinkAt, "abc.txt", "Could not save \"abc.txt\"" + Exists},
    {"OldOptions", TCall::LinkAt, "options.txt", "Could not save \"options.txt\"" + Exists},
    {"NewCells", TCall::OpenAt, ".abc.txt.*.new", "Could not save \"abc.txt\"" + Exists},
    {"NewOptions", TCall::OpenAt, ".options.txt.*.new", "Could not save \"options.txt\"" + Exists},
    // A rename replaces the link at its target name, never what it leads to.
    {"CommittedRecord", TCall::RenameAt, "*.pending", ""},
};

// A file outside the working directory that the player may write.
class StagedNames : public SaveFixture {
protected:
    QTemporaryDir outsideFolder;
    const std::string outside = outsideFolder.filePath("outside.txt").toStdString();
};

class LinkAtStagedName : public StagedNames, public ::testing::WithParamInterface<PlantedName> {};

} // namespace

// A link at any name the save makes is met by a create that never opens what is there: the
// save stops with the error box and leaves the link alone, or, for a name it renames onto,
// replaces the link itself. The outside file keeps its content, the pair is the old or the
// new one, and no other file is left.
TEST_P(LinkAtStagedName, NeverWritesThroughIt) {
    const PlantedName& planted = GetParam();
    WriteBytes(outside, "precious");
    Save(OldPair);
    std::string link;
    SetCallHook([&](const TCallSite& site) {
        if (IsCall(site, planted.call, planted.path) && (CreatesFile(site) || !site.To.empty()) &&
            link.empty()) {
            link = site.To.empty() ? site.Path : site.To;
            if (::symlink(outside.c_str(), PathOf(link).c_str()) != 0) return EIO;
        }
        return 0;
    });
    std::string error;
    try {
        Save(NewPair);
    } catch (const EFCreateError& e) {
        error = e.what();
    }
    ASSERT_FALSE(link.empty()) << "the save never reached the step";
    EXPECT_EQ(error, planted.error);
    EXPECT_EQ(ReadBytes(outside), "precious");

    const SavedPair& saved = error.empty() ? NewPair : OldPair;
    FolderEntries expected{{"abc.txt", saved.Cells}, {"options.txt", saved.Options}};
    if (!error.empty()) expected[link] = "-> " + outside;
    EXPECT_EQ(InFolder(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryName, LinkAtStagedName, ::testing::ValuesIn(PlantedNames),
                         [](const auto& info) { return std::string(info.param.name); });

// What lies at the fixed staging names that saves once used, a link or a folder, is at no name
// of a save any more: the save goes past it, and leaves it and the outside file alone.
TEST_F(StagedNames, WhatLiesAtTheOldFixedNamesIsLeftAlone) {
    WriteBytes(outside, "precious");
    Save(OldPair);
    ASSERT_EQ(::symlink(outside.c_str(), PathOf("abc.txt.saving").c_str()), 0);
    ASSERT_EQ(::mkdir(PathOf("options.txt.saving").c_str(), 0755), 0);
    Save(NewPair);
    EXPECT_EQ(ReadBytes(outside), "precious");
    FolderEntries expected = Holding(NewPair);
    expected["abc.txt.saving"] = "-> " + outside;
    expected["options.txt.saving"] = "<folder>";
    EXPECT_EQ(InFolder(), expected);
}
