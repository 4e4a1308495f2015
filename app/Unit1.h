// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, built from its description (app/Form1Description.cpp, which
// also says what each is for), and its event handlers.
#pragma once

#include "app/Mover.h"
#include "game/MoveHistory.h"
#include "vcl/BoardOverlay.h"
#include "vcl/Button.h"
#include "vcl/Dialog.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/MenuItem.h"
#include "vcl/RadioButton.h"
#include "vcl/UserSettings.h"
#include "vcl/Worker.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class TForm1 : public TForm {
public:
    TForm1();

    // Filled in from the description when the window is built.
    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TButton* Start;
    TButton* Quit;
    TEdit* Edit1;
    TEdit* Edit2;
    TImage* Image5;
    TButton* Options;
    TImage* Image6;
    TButton* Exit;
    TImage* Image7;
    TImage* Image8;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TButton* Save;
    TButton* Load;
    TButton* Button5;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TImage* Image9;
    // The cube for the keyboard and for assistive technology, over the four layers.
    TBoardOverlay* Overlay;
    // The menu items the window changes; the others stand for their buttons.
    TMenuItem* GameUndo;
    TMenuItem* GameRedo;
    TMenuItem* PlayersMenu;
    TMenuItem* PlayersTwo;
    TMenuItem* PlayersComputer2;
    TMenuItem* PlayersComputer1;
    // One item for each level of the computer's strength, weakest first.
    std::vector<TMenuItem*> StrengthItems;
    // Checked while the lines through the cell under the pointer or the cursor are outlined.
    TMenuItem* ViewLines;

    // The Help menu's dialogs, made when first opened.
    std::unique_ptr<TDialog> HowToPlayDialog;
    std::unique_ptr<TDialog> AboutDialog;

    void FormCreate(TObject* Sender);
    void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image3MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image2MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Image4MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void StartClick(TObject* Sender);
    void QuitClick(TObject* Sender);
    void OptionsClick(TObject* Sender);
    void ExitClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void SaveClick(TObject* Sender);
    void LoadClick(TObject* Sender);
    void Button5Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
    void OverlayReadCell(TObject* Sender, int Cell, TCellReading& Reading);
    void OverlayUpdate(TObject* Sender);
    void UndoClick(TObject* Sender);
    void RedoClick(TObject* Sender);
    void HowToPlayClick(TObject* Sender);
    void AboutClick(TObject* Sender);
    void PlayersClick(TObject* Sender);
    void StrengthClick(TObject* Sender);
    void ViewLinesClick(TObject* Sender);

    // Gives the window what plays the computer's moves: its levels become the strength
    // items, the computer can be chosen, and the choice and strength of the last run come
    // back. Without one the game is for two people only.
    void UseMover(std::unique_ptr<TMover> mover);

    // The least time from a press to the computer's reply, so that the player sees what
    // happened; tests set it to 0.
    std::chrono::milliseconds ComputerPause{500};
    // True while the computer thinks about its move.
    bool ComputerThinking() const { return Computer.Busy(); }

private:
    // A press on a layer: a move, unless the computer thinks, for then it is not the
    // person's turn.
    void LayerPressed(int layer, int x, int y);
    // One press on the picture of a layer: the move, then the end of the game if any. True
    // when it claimed a cell.
    bool PressLayer(int layer, int x, int y);
    // The press at the middle of a cell (16 x layer + position).
    bool PressCell(int cell);
    // The press at (x, y) of a layer, or at the middle of a cell; a claimed cell joins the
    // history.
    void MoveAt(int layer, int x, int y);
    void MoveTo(int cell);
    // What every command ends with: the menu's Undo and Redo follow the new state, and the
    // computer thinks if it is its turn, or stops thinking if it is not.
    void AfterCommand();

    // The side panel as a new game paints it: the names and both players' pieces.
    void PaintSidePanel();
    // Both players' pieces on the side panel, over what it shows.
    void DrawSideSwatches();
    // The board takes keys: a person could press a layer, and no name box takes the arrows.
    bool BoardPlayable() const;
    // The outlines of the cells on the lines through the board's hot cell, while shown.
    std::vector<TCellOutline> TracedLines() const;
    // The view as the last run left it.
    void RestoreView();
    // The position the history began at, on the game screen of a game that goes on.
    void ResumeAtStart();

    // The player the computer plays, 1 or 2; 0 when people play both.
    int ComputerPlayer() const { return computer; }
    // The name boxes and, in a game, the names after the players' choice changed.
    void NameThePlayers();

    // True when the computer is to move and a person could press a layer now.
    bool ComputerIsDue() const;
    // A person could press a layer now: on the game screen, the layers shown and taking
    // presses, the settings closed, and the game not over.
    bool PersonCouldPress() const;
    // Starts the computer's search for the position on the board, unless it runs already.
    void ThinkIfDue();
    // The computer's move, as a press at the middle of the cell.
    void ComputerMoved(int cell);

    TMoveHistory History;
    std::unique_ptr<TMover> Mover;
    int computer = 0;
    int strength = 0;
    TUserSettings Settings{"glimmora"};
    // Searches for the computer's moves; made after the mover, so it ends before it.
    TWorker Computer;
    // The history's version the search is for.
    unsigned thinkingFor = 0;
    // Makes the weaker levels' choices differ from run to run.
    std::uint64_t runSeed = std::random_device{}();
};

extern TForm1* Form1;

// The window as a form designer would store it.
extern const TFormDescription<TForm1> Form1Description;
