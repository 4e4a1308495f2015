// SPDX-License-Identifier: GPL-3.0-or-later
// The exceptions the platform layer raises; every handler's failure is one of these.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A file could not be opened for reading.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be created or written.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// A text could not be converted to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
