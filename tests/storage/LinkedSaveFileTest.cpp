// SPDX-License-Identifier: GPL-3.0-or-later
// Save files that are symbolic links: the player's own keep the link, and the file it leads to
// gets the content; a link someone else made is never written through.
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <QTemporaryDir>
#include <unistd.h>

#include <set>

namespace {

class LinkedSaveFile : public SaveFixture {
protected:
    // Another folder of the player's, where the linked files lie.
    QTemporaryDir elsewhereFolder;
    const std::string elsewhere = elsewhereFolder.path().toStdString();

    void Link(const std::string& target, const std::string& name) const {
        ASSERT_EQ(::symlink(target.c_str(), PathOf(name).c_str()), 0);
    }
};

} // namespace

// The player's own links, one relative and one absolute, stay links; the files they lead to get
// the new content, staged beside them in their own folder, and neither folder keeps anything
// else. Load reads through them.
TEST_F(LinkedSaveFile, OfThePlayerKeepTheLinkAndTheTargetGetsTheContent) {
    WriteBytes(elsewhere + "/cells", OldPair.Cells);
    WriteBytes(elsewhere + "/options", OldPair.Options);
    const std::string relative =
        "../" + elsewhereFolder.path().section('/', -1).toStdString() + "/cells";
    Link(relative, "abc.txt");
    Link(elsewhere + "/options", "options.txt");
    EXPECT_EQ(Load(), OldPair);

    std::set<std::string> stagedIn;
    SetCallHook([&stagedIn](const TCallSite& site) {
        if (CreatesFile(site) && IsCall(site, TCall::OpenAt, "*.new"))
            stagedIn.insert(std::string(site.Path.substr(0, site.Path.rfind('/') + 1)));
        return 0;
    });
    Save(NewPair);

    EXPECT_EQ(stagedIn, (std::set<std::string>{relative.substr(0, relative.rfind('/') + 1),
                                               elsewhere + "/"}));
    EXPECT_EQ(InFolder(), (FolderEntries{{"abc.txt", "-> " + relative},
                                         {"options.txt", "-> " + elsewhere + "/options"}}));
    EXPECT_EQ(Entries(elsewhere),
              (FolderEntries{{"cells", NewPair.Cells}, {"options", NewPair.Options}}));
    EXPECT_EQ(Load(), NewPair);
}

// A link through a link of the player's, and one to a file not made yet, are followed too: the
// last target gets the content, and is made where it was missing.
TEST_F(LinkedSaveFile, OfThePlayerAreFollowedToTheEnd) {
    WriteBytes(elsewhere + "/cells", OldPair.Cells);
    ASSERT_EQ(::symlink("cells", (elsewhere + "/cells-link").c_str()), 0);
    Link(elsewhere + "/cells-link", "abc.txt");
    Link(elsewhere + "/options-not-yet", "options.txt");
    Save(NewPair);
    EXPECT_EQ(Entries(elsewhere), (FolderEntries{{"cells", NewPair.Cells},
                                                 {"cells-link", "-> cells"},
                                                 {"options-not-yet", NewPair.Options}}));
    EXPECT_EQ(Load(), NewPair);
}

// A link that another user made in the folder, leading to a file of the player's, is refused
// with the error box: neither the file it leads to nor the pair changes.
TEST_F(LinkedSaveFile, MadeByAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a link of another user";
    WriteBytes(elsewhere + "/precious", "precious");
    Put(OldPair);
    ASSERT_EQ(::unlink(PathOf("options.txt").c_str()), 0);
    Link(elsewhere + "/precious", "options.txt");
    ASSERT_EQ(::lchown(PathOf("options.txt").c_str(), 65534, 65534), 0);
    try {
        Save(NewPair);
        FAIL() << "the save wrote through a planted link";
    } catch (const EFCreateError& error) {
        EXPECT_STREQ(error.what(),
                     "Could not save \"options.txt\": a symbolic link that another user made.");
    }
    EXPECT_EQ(ReadBytes(elsewhere + "/precious"), "precious");
    EXPECT_EQ(InFolder(), (FolderEntries{{"abc.txt", OldPair.Cells},
                                         {"options.txt", "-> " + elsewhere + "/precious"}}));
}
