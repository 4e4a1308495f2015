// SPDX-License-Identifier: GPL-3.0-or-later
// Built on one library alone, this program must not compile: the build names a header of a
// layer that the library may not reach.
#include GLIMMORA_FORBIDDEN_HEADER

int main() {}
