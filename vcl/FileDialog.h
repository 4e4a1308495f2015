// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog in which a player chooses a file to open or a name to save under. It is Qt's own
// widget dialog, the same on every desktop and within the program's window (a desktop's native
// one would be a process of its own). Like the other dialogs it is modal to its window but
// does not block: Show returns at once, and the choice arrives in OnChosen.
#pragma once

#include <functional>
#include <string>

class QFileDialog;
class TForm;

enum class TFileDialogKind { Open, Save };

class TFileDialog {
public:
    // A dialog of a kind over a window, offering the files of one suffix ("glimmora") under a
    // name for them ("Game records"); a name saved under gets the suffix when it has none. A
    // Save dialog asks before it lets a file be replaced.
    TFileDialog(TForm& owner, TFileDialogKind kind, std::string caption, std::string filesName,
                std::string suffix);
    ~TFileDialog();
    TFileDialog(const TFileDialog&) = delete;
    TFileDialog& operator=(const TFileDialog&) = delete;

    // Opens the dialog afresh, showing a folder (an absolute path), nothing chosen in it but
    // the file name a Save dialog proposes.
    void Show(const std::string& folder, const std::string& fileName = "");

    // The path chosen, as the system's bytes; runs through the dispatch as handlers do.
    std::function<void(const std::string& path)> OnChosen;

    // The dialog last shown; null before the first.
    QFileDialog* Widget() const { return dialog; }

private:
    TForm& owner;
    const TFileDialogKind kind;
    const std::string caption, filesName, suffix;
    QFileDialog* dialog = nullptr;
};
