// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/FontFaces.h"

#include <array>
#include <string_view>

namespace {

struct FaceMapping {
    std::string_view windowsFace;
    TFontFace installed;
};

// The one place where the window's faces meet the installed ones. Copperplate is a wide
// face of small capitals; Biolinum set in small capitals is the closest free match. Comic
// Neue stops before the Cyrillic letters, which the translations need: each face names one
// that has them.
const std::array<FaceMapping, 4> mappings{{
    {"Copperplate Gothic Light", {"Linux Biolinum O", true, "Liberation Sans"}},
    {"Comic Sans MS", {"Comic Neue", false, "Liberation Sans"}},
    {"Arial", {"Liberation Sans", false, "Liberation Sans"}},
    {"Courier", {"Liberation Mono", false, "Liberation Mono"}},
}};

} // namespace

TFontFace InstalledFace(const std::string& name) {
    for (const auto& mapping : mappings)
        if (mapping.windowsFace == name) return mapping.installed;
    return {name, false, "Liberation Sans"};
}
