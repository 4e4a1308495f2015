#include "vcl/FileWriter.h"

#include "vcl/Exceptions.h"
#include "vcl/QtBridge.h"

#include <QSaveFile>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    if (fs::is_directory(name, ec)) return "a folder has that name";
    // Written in full and synced to the disk before it is renamed to the staging name.
    QSaveFile file(ToQString(name));
    if (!file.open(QIODevice::WriteOnly)) return FromQString(file.errorString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    if (!file.commit()) return FromQString(file.errorString());
    return {};
}

std::string RenameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? ec.message() : std::string();
}

void RemoveFile(const std::string& name) {
    std::error_code ec;
    fs::remove(name, ec);
}

std::optional<std::string> ReadIfPresent(const std::string& name) {
    std::error_code ec;
    if (!fs::is_regular_file(name, ec)) return std::nullopt;
    std::ifstream in(name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    throw EFCreateError("Could not save \"" + name + "\": " + reason + ".");
}

} // namespace

TFileOperations& FileOperations() {
    static TFileOperations operations{WriteFile, RenameFile, RemoveFile};
    return operations;
}

void WriteFilesTogether(std::span<const TFileContent> files) {
    TFileOperations& ops = FileOperations();
    auto staged = [](const TFileContent& file) { return file.Name + ".saving"; };
    auto discardStaged = [&](std::size_t from) {
        for (std::size_t i = from; i < files.size(); ++i) ops.Remove(staged(files[i]));
    };

    for (std::size_t i = 0; i < files.size(); ++i)
        if (std::string reason = ops.Write(staged(files[i]), files[i].Bytes); !reason.empty()) {
            discardStaged(0);
            Fail(files[i].Name, reason);
        }

    std::vector<std::optional<std::string>> previous;
    for (const TFileContent& file : files) previous.push_back(ReadIfPresent(file.Name));
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string reason = ops.Rename(staged(files[i]), files[i].Name);
        if (reason.empty()) continue;
        discardStaged(i);
        // Put back what the files already replaced held, so the pair stays consistent.
        for (std::size_t j = 0; j < i; ++j) {
            if (!previous[j]) {
                ops.Remove(files[j].Name);
            } else if (ops.Write(staged(files[j]), *previous[j]).empty()) {
                ops.Rename(staged(files[j]), files[j].Name);
            }
        }
        Fail(files[i].Name, reason);
    }
}
