// SPDX-License-Identifier: GPL-3.0-or-later
// The player a test's files are checked for: the user running the tests, or when that is root
// (for whom permissions stop nothing), "nobody".
#pragma once

#include <sys/types.h>

#include <string>

uid_t PlayerUser();
gid_t PlayerGroup();

// Gives a file or folder (not what a link leads to) to the player.
void GiveToPlayer(const std::string& path);

// For as long as it lives, the calling thread opens files with the player's permissions, not
// root's: the system checks each open as the player's (its file-system user and group), while
// the process keeps its powers to become root again afterwards.
class OpeningAsPlayer {
public:
    OpeningAsPlayer();
    ~OpeningAsPlayer();
    OpeningAsPlayer(const OpeningAsPlayer&) = delete;
    OpeningAsPlayer& operator=(const OpeningAsPlayer&) = delete;

private:
    bool switched = false;
};
