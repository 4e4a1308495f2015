// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileError.h"

#include <iterator>
#include <system_error>
#include <utility>

namespace {

// In the order of TCall.
constexpr const char* CallNames[] = {
    "openat",   "read",   "write",     "fsync",      "close",  "fstat",  "fstatat",
    "renameat", "linkat", "unlinkat",  "readlinkat", "fchown", "fchmod", "flock",
    "mkdirat",  "chdir",  "fdopendir", "readdir",    "getenv",
};
// Catches a call added without its name, as long as GetEnv stays the last of TCall. It compares
// the counts alone, so a swapped order would pass.
static_assert(std::size(CallNames) == static_cast<std::size_t>(TCall::GetEnv) + 1);

} // namespace

const char* CallName(TCall call) {
    return CallNames[static_cast<std::size_t>(call)];
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

TFileError SystemError(TCall step, std::string file, int error) {
    return {step, std::move(file), error, ErrorText(error)};
}

// Returns a copy with another file name; the reason is kept, so an error stays an error and a
// success stays a success.
TFileError TFileError::For(std::string name) const {
    return {Step, std::move(name), Errno, Reason};
}
