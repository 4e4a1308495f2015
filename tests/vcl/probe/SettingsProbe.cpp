// SPDX-License-Identifier: GPL-3.0-or-later
// A run of a program's lasting choices, as the environment it starts in chooses their folder:
// "settings_probe PROGRAM KEY VALUE" writes the choice stored under the key to standard output
// (nothing when there is none), then stores the value under it.
#include "vcl/UserSettings.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    TUserSettings settings(argv[1]);
    const std::string stored = settings.ReadString(argv[2], "");
    settings.WriteString(argv[2], argv[3]);
    return std::fwrite(stored.data(), 1, stored.size(), stdout) == stored.size() ? 0 : 1;
}
