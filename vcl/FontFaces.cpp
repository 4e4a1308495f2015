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
// face of small capitals; Biolinum set in small capitals is the closest free match.
const std::array<FaceMapping, 4> mappings{{
    {"Copperplate Gothic Light", {"Linux Biolinum O", true}},
    {"Comic Sans MS", {"Comic Neue", false}},
    {"Arial", {"Liberation Sans", false}},
    {"Courier", {"Liberation Mono", false}},
}};

} // namespace

TFontFace InstalledFace(const std::string& name) {
    for (const auto& mapping : mappings)
        if (mapping.windowsFace == name) return mapping.installed;
    return {name, false};
}
