// SPDX-License-Identifier: GPL-3.0-or-later
// The main window, the view of the game: its controls, built from its description
// (app/MainWindowDescription.cpp, which also says what each is for), bound to the controller, which
// its handlers forward the commands to; it paints what the controller's game shows.
#pragma once

#include "app/AnalysisPanel.h"
#include "app/Controller.h"
#include "app/Mover.h"
#include "app/NetworkDialog.h"
#include "app/NetworkGame.h"
#include "app/Pictures.h"
#include "app/ScoreKeeper.h"
#include "app/SwatchPainter.h"
#include "board/BoardDescription.h"
#include "vcl/Button.h"
#include "vcl/Dialog.h"
#include "vcl/Edit.h"
#include "vcl/FileDialog.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/MenuItem.h"
#include "vcl/OpenQuestion.h"
#include "vcl/RadioButton.h"
#include "vcl/TableDialog.h"
#include "vcl/UserSettings.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TMainWindow : public TForm, public GameView {
public:
    TMainWindow();

    // Filled in from the description when the window is built.
    TImage* Layer1;
    TImage* Layer2;
    TImage* Layer3;
    TImage* Layer4;
    TButton* Start;
    TButton* Quit;
    TEdit* NameBox1;
    TEdit* NameBox2;
    TImage* StatusLine;
    TButton* Options;
    TImage* SettingsPanel;
    TButton* Exit;
    TImage* TitleBanner;
    TImage* ReadyPicture;
    TButton* Colour1Up;
    TButton* Colour1Down;
    TButton* Colour2Up;
    TButton* Colour2Down;
    TButton* Save;
    TButton* Load;
    TButton* HintButton;
    TRadioButton* HelpOff;
    TRadioButton* HelpOn;
    TImage* SidePanel;
    // The cube for the keyboard and for assistive technology, over the four layers.
    TBoardOverlay* Overlay;
    // The menu items the window changes; the others stand for their buttons.
    TMenuItem* GameNew;
    TMenuItem* GameUndo;
    TMenuItem* GameRedo;
    // Game -> Offer a draw and Resign, in a game over the network that goes on.
    TMenuItem* GameDraw;
    TMenuItem* GameResign;
    TMenuItem* PlayersMenu;
    TMenuItem* PlayersTwo;
    TMenuItem* PlayersComputer2;
    TMenuItem* PlayersComputer1;
    // Players → Play over the network… and Stop playing over the network.
    TMenuItem* PlayersNetwork;
    TMenuItem* PlayersStopNetwork;
    // One item for each level of the computer's strength, weakest first.
    std::vector<TMenuItem*> StrengthItems;
    // Game → Suggest a move and Game → Analyse, which shows the analysis beside the board.
    TMenuItem* GameSuggest;
    TMenuItem* GameAnalyse;
    // Checked while the lines through the cell under the pointer or the cursor are outlined.
    TMenuItem* ViewLines;
    // Open recent, with one item for each game record of RecentFiles, the last first.
    TMenuItem* GameOpenRecent;
    std::vector<TMenuItem*> RecentItems;
    // View -> Mark the last move: Automatic (in games against the computer), On, Off.
    TMenuItem* ViewMarkAutomatic;
    TMenuItem* ViewMarkOn;
    TMenuItem* ViewMarkOff;
    // View -> Language, with one radio item for each language: English, then those shipped.
    TMenuItem* LanguageMenu;
    std::vector<TMenuItem*> LanguageItems;

    // The Help menu's dialogs, made when first opened.
    std::unique_ptr<TDialog> HowToPlayDialog;
    std::unique_ptr<TDialog> AboutDialog;
    // The dialogs of Save as and Open, made when first opened.
    std::unique_ptr<TFileDialog> SaveAsDialog;
    std::unique_ptr<TFileDialog> OpenDialog;
    // Game -> Scores, made when first opened.
    std::unique_ptr<TTableDialog> ScoresDialog;
    // Players → Play over the network…, made when first opened.
    std::unique_ptr<TNetworkDialog> NetworkDialog;
    // Resign's question, open until the player answers it.
    std::unique_ptr<TOpenQuestion> ResignQuestion;
    // The analysis beside the board, shown by Game → Analyse.
    std::unique_ptr<TAnalysisPanel> Analysis;

    void FormCreate(TObject* Sender);
    // Asked before the window closes: a game that Quit would lose may be saved first.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void Layer1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Layer3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Layer2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Layer4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void StartClick(TObject* Sender);
    void QuitClick(TObject* Sender);
    void OptionsClick(TObject* Sender);
    void ExitClick(TObject* Sender);
    void Colour1UpClick(TObject* Sender);
    void Colour1DownClick(TObject* Sender);
    void Colour2UpClick(TObject* Sender);
    void Colour2DownClick(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void SaveClick(TObject* Sender);
    void LoadClick(TObject* Sender);
    void HintClick(TObject* Sender);
    void HelpOffClick(TObject* Sender);
    void HelpOnClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
    void OverlayReadCell(TObject* Sender, int Cell, TCellReading& Reading);
    void OverlayUpdate(TObject* Sender);
    // Game -> New game: Start, at any time but on the settings screen, asking first whether to
    // abandon a game going on.
    void NewGameClick(TObject* Sender);
    void UndoClick(TObject* Sender);
    void RedoClick(TObject* Sender);
    void OfferDrawClick(TObject* Sender);
    void ResignClick(TObject* Sender);
    void HowToPlayClick(TObject* Sender);
    void AboutClick(TObject* Sender);
    void PlayersClick(TObject* Sender);
    void StrengthClick(TObject* Sender);
    void ViewLinesClick(TObject* Sender);
    void SaveAsClick(TObject* Sender);
    void OpenClick(TObject* Sender);
    void OpenRecentClick(TObject* Sender);

    // Opens the game record at a path (the system's bytes) in place of the game shown, and
    // lists it first under Open recent when the path is UTF-8 text. A record that cannot be
    // read raises EFOpenError naming the file, the line and why, and changes nothing.
    void OpenRecord(const std::string& path);
    // The game records Open recent lists, the last opened or saved first.
    std::vector<std::string> RecentFiles() const;
    void ViewMarkClick(TObject* Sender);
    void ScoresClick(TObject* Sender);
    void SuggestClick(TObject* Sender);
    void AnalyseClick(TObject* Sender);
    void LanguageClick(TObject* Sender);
    void NetworkClick(TObject* Sender);
    // Ends the listening or the connection; the game stays on the board.
    void StopNetworkClick(TObject* Sender);

    // The language the desktop asks for (vcl/Languages.h), unless the player chose one in
    // an earlier run.
    void FollowDesktop(const std::vector<std::string>& wanted);

    // Gives the window what plays the computer's moves: its levels become the strength
    // items, the computer can be chosen, and the choice and strength of the last run come
    // back. Without one the game is for two people only.
    void UseMover(std::unique_ptr<TMover> mover);
    // Gives the window the analysis of the game: Analyse and Suggest a move can be chosen.
    void UseReviews(std::unique_ptr<ReviewSearch> reviews);

    // The game over the network the window plays from now on, in place of any before (none:
    // the one before ends, telling the other side).
    void PlayOverNetwork(std::unique_ptr<TNetworkGame> game);
    const TNetworkGame* Network() const { return network.get(); }

    // The controller the window shows and forwards its commands to.
    Controller& Play() { return play; }
    const Controller& Play() const { return play; }
    // The pictures it draws with.
    const TPictureSet& Pictures() const { return pictures; }

    void ShowChanges(const Changes& changes) override;
    void ShowScreen(const ScreenState& screen) override;
    void PaintSidePanel() override;
    void PaintSettingsPanel() override;
    void DrawSettingsSwatch(Player player) override;
    void ShowCommands(bool canUndo, bool canRedo) override;
    std::string NameBoxText(Player player) const override;
    void SetNameBoxText(Player player, const std::string& text) override;
    void CountGame(const FinishedGame& game) override;

private:
    // The Players menu's network items and the dialog follow the game over the network.
    void ShowNetwork(const std::string& failure);
    // A press on a layer at (x, y) of its picture: the cell there, or none outside it.
    void LayerPressed(int layer, int x, int y);
    // Draws a cell as the game's look of it says.
    void PaintCell(int cell);
    // A player's swatch at (x, y) of a panel, with the names of the game.
    void DrawSwatch(Player player, int x, int y, TSwatchTarget target);
    // The outlines of the cells on the lines through the board's hot cell, while shown.
    std::vector<TCellOutline> TracedLines() const;
    // The board's outlines: the traced lines, and the engine's move over them.
    std::vector<TCellOutline> Outlines() const;
    // The view as the last run left it.
    void RestoreView();
    // The Players menu checks the controller's seats and strength; Remember keeps them for
    // the next run.
    void ShowSeats();
    void RememberSeats();
    // Writes the game's record to a path, and lists it first under Open recent.
    void SaveRecord(const std::string& path);
    // Lists a path first under Open recent, unless it is no UTF-8 text to show.
    void RememberFile(const std::string& path);
    void ShowRecentFiles();
    // The names typed and the computer help as the last run left them.
    void RestoreChoices();
    // Keeps the names typed in the boxes for the next run, as the game takes them.
    void RememberNames();
    void RememberHelp(bool on);
    // The items of the mark's choices, in the menu's order.
    std::array<TMenuItem*, 3> MarkChoices() const {
        return {ViewMarkAutomatic, ViewMarkOn, ViewMarkOff};
    }
    // The cell the mark of the last move is on; -1 while none shows.
    int MarkedCell() const;
    // The scores as the file holds them, in the scores' dialog.
    void ShowScores();
    // View -> Language with its items, English chosen.
    void BuildLanguageMenu();
    // Puts the language in use, and every text of the window in it.
    void ShowLanguage(const std::string& code);
    // The strength items' captions in the language in use.
    void CaptionStrengths();

    // The four layer pictures, in the cube's order.
    std::array<TImage*, 4> Layers() const { return {Layer1, Layer2, Layer3, Layer4}; }

    TPictureSet pictures;
    // What each cell's square shows, as painted last.
    std::array<CellLook, CellCount> painted{};
    // Made once the panels' surfaces are taken at start-up.
    std::optional<TSwatchPainter> swatches;
    Controller play{*this};
    // The codes of the Language items' languages, "" for English.
    std::vector<std::string> languages;
    TUserSettings Settings{"glimmora"};
    TScoreKeeper Scores{"glimmora"};
    // After the controller, whose seat it takes, so that it is gone first.
    std::unique_ptr<TNetworkGame> network;
};

extern TMainWindow* MainWindow;

// The window as a form designer would store it.
extern const TFormDescription<TMainWindow> MainWindowDescription;
// And the board over its four layers.
extern const TBoardDescription<TMainWindow> CubeDescription;
