/*
 * Asks the file system about one path: whether its name is free, and what a regular file there
 * holds. The first looks at a link itself, the second follows it.
 */
#include "vcl/FileBytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool NothingAt(const std::string& path) {
    struct stat status;
    // An error other than ENOENT, such as a folder that may not be searched, counts as something
    // being there.
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

std::optional<std::string> ReadRegularFile(const std::string& path) {
    // Opened without waiting, so that a pipe under the name cannot block the program.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    std::optional<std::string> content;
    struct stat status;
    // Asked of the open descriptor, so the file checked is the file read.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        // Only a hint: the loop reads to the end whatever the size was.
        content->reserve(static_cast<std::size_t>(status.st_size));
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(file, block, sizeof block);
            if (got > 0) {
                content->append(block, static_cast<std::size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                content.reset();
                break;
            }
        }
    }
    ::close(file);
    return content;
}
