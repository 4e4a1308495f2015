// The main window: its controls, built from its description (app/Form1Description.cpp, which
// also says what each is for), and its event handlers.
#pragma once

#include "vcl/BoardOverlay.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/RadioButton.h"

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
    // The lines through the cell under the pointer or the cursor are outlined.
    bool LinesShown = false;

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

private:
    // One press on the picture of a layer: the move, then the end of the game if any.
    void PressLayer(int layer, int x, int y);
    // Both players' pieces on the side panel, over what it shows.
    void DrawSideSwatches();
    // A person could press a layer now: a game goes on on the game screen.
    bool BoardPlayable() const;
    // The outlines of the cells on the lines through the board's hot cell, while shown.
    std::vector<TCellOutline> TracedLines() const;
};

extern TForm1* Form1;

// The window as a form designer would store it.
extern const TFormDescription<TForm1> Form1Description;
