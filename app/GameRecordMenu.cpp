// SPDX-License-Identifier: GPL-3.0-or-later
// Save as…, Open… and Open recent: the game as a record in a file the player names, and a
// record's game taken up again, from the file dialog, the last files or the command line.
#include "app/MainWindow.h"
#include "files/DataFolder.h"
#include "files/Utf8.h"
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "vcl/Exceptions.h"
#include "vcl/Translate.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr const char* RecordSuffix = "glimmora";
// Open recent lists so many files.
constexpr std::size_t RecentCount = 5;

std::string RecentKey(std::size_t place) {
    return "RecentFiles/" + std::to_string(place + 1);
}

// Now, on the clock of the player's time zone.
RecordDate Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second is written as the second before it: the record's times have none.
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            std::min(local.tm_sec, 59),
            static_cast<int>(local.tm_gmtoff / 60)};
}

// Text a menu can show as it is: UTF-8 without control characters.
bool Showable(std::string_view text) {
    while (!text.empty()) {
        const std::optional<TUtf8Character> c = FirstUtf8Character(text);
        if (!c || c->CodePoint < 0x20 || c->CodePoint == 0x7F) return false;
        text.remove_prefix(c->Length);
    }
    return true;
}

// The folder the dialogs open in: the player's data folder, made when missing; the working
// directory when there is none.
std::string RecordFolder() {
    const TFoundPath found = DataFolder("glimmora");
    if (!found.Error && !MakeFolders(found.Path)) return found.Path;
    char here[4096];
    return getcwd(here, sizeof here) ? here : ".";
}

// The file name Save as proposes: the players' names, "Anna - Ben.glimmora", with no
// character that a folder's name or the shell would trip over.
std::string ProposedName(const Game& game) {
    std::string name = game.Name(Player::First) + " - " + game.Name(Player::Second);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || (c >= 0 && c < 0x20); }, '_');
    return name + "." + RecordSuffix;
}

// A menu caption shows "&" for the letter after it: the path's own are doubled.
std::string RecentCaption(std::size_t place, const std::string& path) {
    std::string caption = "&" + std::to_string(place + 1) + " ";
    for (char c : path) caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption;
}

} // namespace

void TMainWindow::SaveAsClick(TObject*) {
    if (!SaveAsDialog) {
        SaveAsDialog = std::make_unique<TFileDialog>(
            *this, TFileDialogKind::Save, Translate("TMainWindow", "Save the game as"),
            Translate("TMainWindow", "Game records"), RecordSuffix);
        SaveAsDialog->OnChosen = [this](const std::string& path) { SaveRecord(path); };
    }
    SaveAsDialog->Show(RecordFolder(), ProposedName(play.CurrentGame()));
}

void TMainWindow::OpenClick(TObject*) {
    if (!OpenDialog) {
        OpenDialog = std::make_unique<TFileDialog>(
            *this, TFileDialogKind::Open, Translate("TMainWindow", "Open a game"),
            Translate("TMainWindow", "Game records"), RecordSuffix);
        OpenDialog->OnChosen = [this](const std::string& path) { OpenRecord(path); };
    }
    OpenDialog->Show(RecordFolder());
}

void TMainWindow::OpenRecentClick(TObject* Sender) {
    const auto found = std::find(RecentItems.begin(), RecentItems.end(), Sender);
    const std::vector<std::string> files = RecentFiles();
    const auto place = static_cast<std::size_t>(found - RecentItems.begin());
    if (place < files.size()) OpenRecord(files[place]);
}

void TMainWindow::SaveRecord(const std::string& path) {
    try {
        WriteRecord(path, play.Record(Now()));
    } catch (const RecordError& error) {
        throw EFCreateError(Substituted(
            Translate("TMainWindow", "Could not save the game record %1"), {error.what()}));
    }
    RememberFile(path);
}

void TMainWindow::OpenRecord(const std::string& path) {
    GameRecord record;
    try {
        record = ReadRecord(path);
    } catch (const RecordError& error) {
        throw EFOpenError(Substituted(Translate("TMainWindow", "Could not open the game record %1"),
                                      {error.what()}));
    }
    play.Open(record);
    ShowSeats();
    RememberSeats();
    RememberFile(path);
}

std::vector<std::string> TMainWindow::RecentFiles() const {
    std::vector<std::string> files;
    for (std::size_t place = 0; place < RecentCount; ++place)
        if (std::string path = Settings.ReadString(RecentKey(place), ""); !path.empty())
            files.push_back(std::move(path));
    return files;
}

void TMainWindow::RememberFile(const std::string& path) {
    if (!Showable(path)) return;
    std::vector<std::string> files = RecentFiles();
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    std::vector<std::pair<std::string, std::string>> choices;
    for (std::size_t place = 0; place < RecentCount; ++place)
        choices.emplace_back(RecentKey(place), place < files.size() ? files[place] : "");
    Settings.WriteStrings(choices);
    ShowRecentFiles();
}

// The items are made when first needed and then kept, hidden while there are fewer files: an
// item may not go away while it is the one chosen.
void TMainWindow::ShowRecentFiles() {
    const std::vector<std::string> files = RecentFiles();
    while (RecentItems.size() < files.size()) {
        TMenuItem* item =
            GameOpenRecent->Add("RecentFile" + std::to_string(RecentItems.size() + 1), "");
        item->OnClick = [this](TObject* sender) { OpenRecentClick(sender); };
        RecentItems.push_back(item);
    }
    for (std::size_t place = 0; place < RecentItems.size(); ++place) {
        RecentItems[place]->SetVisible(place < files.size());
        if (place < files.size())
            RecentItems[place]->SetCaption(RecentCaption(place, files[place]));
    }
    GameOpenRecent->SetEnabled(!files.empty());
}
