// SPDX-License-Identifier: GPL-3.0-or-later
#include "EnvironmentVariable.h"

#include <cstdlib>

// Changes a variable for the object's life and then restores it, so objects on the same name must
// end in reverse order; the name's characters must outlive the object.
EnvironmentVariable::EnvironmentVariable(const char* name, const std::optional<std::string>& value)
    : name(name) {
    // Copied, since a later setenv may overwrite what getenv points to. An unset variable leaves
    // this empty, unlike one set to "".
    if (const char* old = std::getenv(name)) previous = old;
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

EnvironmentVariable::~EnvironmentVariable() {
    if (previous)
        ::setenv(name, previous->c_str(), 1);
    else
        ::unsetenv(name);
}
