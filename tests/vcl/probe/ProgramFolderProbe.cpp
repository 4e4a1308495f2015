// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the folder the layer finds for the running program to standard output, for a test
// that runs copies of this program from folders of its choosing.
#include "vcl/ProgramFolder.h"

#include <cstdio>

int main() {
    const std::string folder = ProgramFolder();
    return std::fwrite(folder.data(), 1, folder.size(), stdout) == folder.size() ? 0 : 1;
}
