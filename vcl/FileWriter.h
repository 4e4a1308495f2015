// Writing a set of files as one unit: either every file gets its new content, or none does.
#pragma once

#include <functional>
#include <span>
#include <string>

struct TFileContent {
    std::string Name;
    std::string Bytes;
};

// Writes each file to a temporary file beside it, then renames them into place in the given
// order; if a rename fails, the files already replaced get their old content back. Raises
// EFCreateError naming the file that could not be saved and why; the files are then as
// they were before.
void WriteFilesTogether(std::span<const TFileContent> files);

// The file operations WriteFilesTogether is made of. Each returns an empty string on success
// and the reason otherwise; tests replace them to simulate a failing disk.
struct TFileOperations {
    std::function<std::string(const std::string& name, const std::string& bytes)> Write;
    std::function<std::string(const std::string& from, const std::string& to)> Rename;
    std::function<void(const std::string& name)> Remove;
};

TFileOperations& FileOperations();
