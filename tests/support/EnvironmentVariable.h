// SPDX-License-Identifier: GPL-3.0-or-later
// An environment variable set, or unset, for one test, and put back after it.
#pragma once

#include <optional>
#include <string>

class EnvironmentVariable {
public:
    // Sets the variable to the value's bytes, or unsets it for nothing.
    EnvironmentVariable(const char* name, const std::optional<std::string>& value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};
