// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThePlayer.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// Chooses the user who stands for the player: the current one, or 65534 when the tests run as
// root. OpeningAsPlayer then switches the ids that file access is checked against and puts root's
// back at its end; for other users it does nothing. These ids belong to the calling thread, so the
// object must end on the thread that made it.
constexpr uid_t Nobody = 65534;

} // namespace

uid_t PlayerUser() {
    return ::geteuid() == 0 ? Nobody : ::geteuid();
}

gid_t PlayerGroup() {
    return ::geteuid() == 0 ? Nobody : ::getegid();
}

void GiveToPlayer(const std::string& path) {
    // lchown changes a symbolic link itself, not its target.
    if (::geteuid() == 0 && ::lchown(path.c_str(), Nobody, Nobody) != 0)
        throw std::runtime_error("could not give " + path + " to the player");
}

OpeningAsPlayer::OpeningAsPlayer() {
    if (::geteuid() != 0) return;
    ::setfsgid(PlayerGroup());
    ::setfsuid(PlayerUser());
    // Each call answers with the value before it: asking for an impossible one tells which
    // holds.
    if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) != PlayerUser() ||
        static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1))) != PlayerGroup()) {
        ::setfsuid(0);
        ::setfsgid(0);
        // The ids are put back before this, as no destructor runs for an object whose constructor
        // throws.
        throw std::runtime_error("could not open files as the player");
    }
    switched = true;
}

OpeningAsPlayer::~OpeningAsPlayer() {
    if (!switched) return;
    ::setfsuid(0);
    ::setfsgid(0);
}
