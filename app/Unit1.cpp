// The main window's construction, start-up and end.
#include "app/Unit1.h"

#include "app/Colours.h"
#include "app/TOptions.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"

#include <array>
#include <string>

TForm1* Form1 = nullptr;

namespace {

// The handlers the window's description names.
const std::array<THandler<TForm1>, 19> Form1Handlers{{
    {"FormCreate", &TForm1::FormCreate},
    {"Image1MouseDown", nullptr, &TForm1::Image1MouseDown},
    {"Image3MouseDown", nullptr, &TForm1::Image3MouseDown},
    {"Image2MouseDown", nullptr, &TForm1::Image2MouseDown},
    {"Image4MouseDown", nullptr, &TForm1::Image4MouseDown},
    {"StartClick", &TForm1::StartClick},
    {"QuitClick", &TForm1::QuitClick},
    {"OptionsClick", &TForm1::OptionsClick},
    {"ExitClick", &TForm1::ExitClick},
    {"Button1Click", &TForm1::Button1Click},
    {"Button2Click", &TForm1::Button2Click},
    {"Button3Click", &TForm1::Button3Click},
    {"Button4Click", &TForm1::Button4Click},
    {"FormDestroy", &TForm1::FormDestroy},
    {"SaveClick", &TForm1::SaveClick},
    {"LoadClick", &TForm1::LoadClick},
    {"Button5Click", &TForm1::Button5Click},
    {"RadioButton1Click", &TForm1::RadioButton1Click},
    {"RadioButton2Click", &TForm1::RadioButton2Click},
}};

TBitmap* LoadPicture(TBitmap*& picture, const std::string& fileName) {
    picture = new TBitmap;
    picture->LoadFromFile(fileName);
    return picture;
}

} // namespace

TForm1::TForm1()
    : TForm(Form1Description), Image1(Find<TImage>("Image1")), Image2(Find<TImage>("Image2")),
      Image3(Find<TImage>("Image3")), Image4(Find<TImage>("Image4")), Start(Find<TButton>("Start")),
      Quit(Find<TButton>("Quit")), Edit1(Find<TEdit>("Edit1")), Edit2(Find<TEdit>("Edit2")),
      Image5(Find<TImage>("Image5")), Options(Find<TButton>("Options")),
      Image6(Find<TImage>("Image6")), Exit(Find<TButton>("Exit")), Image7(Find<TImage>("Image7")),
      Image8(Find<TImage>("Image8")), Button1(Find<TButton>("Button1")),
      Button2(Find<TButton>("Button2")), Button3(Find<TButton>("Button3")),
      Button4(Find<TButton>("Button4")), Save(Find<TButton>("Save")), Load(Find<TButton>("Load")),
      Button5(Find<TButton>("Button5")), RadioButton1(Find<TRadioButton>("RadioButton1")),
      RadioButton2(Find<TRadioButton>("RadioButton2")), Image9(Find<TImage>("Image9")) {
    BindHandlers<TForm1>(this, Form1Handlers);
}

void TForm1::FormCreate(TObject*) {
    for (int k = 0; k < 10; ++k) {
        LoadPicture(PiecePictures[k], "o" + std::to_string(k) + ".bmp");
        PiecePictures[k]->TransparentColor = clWhite;
        PiecePictures[k]->Transparent = true;
    }
    LoadPicture(HighlightPicture, "szin.bmp");
    LoadPicture(EmptyPicture, "semmi.bmp");
    LoadPicture(HintPicture, "B.bmp");
    TitlePicture = new TBitmap;
    ReadyPicture = new TBitmap;
    TitlePicture->LoadFromFile("glimmora.bmp");
    ReadyPicture->LoadFromFile("kesz.bmp");
    Board = new THra;
    Swatch1 = new TOptions;
    Swatch2 = new TOptions;

    LayerCanvas = {Image1->Canvas(), Image2->Canvas(), Image3->Canvas(), Image4->Canvas()};
    SettingsCanvas = Image6->Canvas();
    PanelCanvas = Image9->Canvas();
    LayerImages = {Image1, Image2, Image3, Image4};
    StatusLine = Image5;

    for (TImage* layer : LayerImages) layer->Hide();
    for (TImage* layer : LayerImages) layer->SetEnabled(false);
    Image5->Hide();
    Image6->Hide();
    Image6->SetEnabled(false);

    Image5->Canvas()->Font.Name = "Arial";
    Image5->Canvas()->Font.Color = StatusYellow;
    Image5->Canvas()->Font.Height = 28;

    Image7->Canvas()->Draw(0, 0, *TitlePicture);
    Image8->Canvas()->Draw(0, 0, *ReadyPicture);

    SetLeft((Screen->Width() - Width()) / 2);
    SetTop((Screen->Height() - Height()) / 2);
}

void TForm1::FormDestroy(TObject*) {
    for (TBitmap*& piece : PiecePictures) {
        delete piece;
        piece = nullptr;
    }
    for (TBitmap** picture :
         {&TitlePicture, &ReadyPicture, &HighlightPicture, &HintPicture, &EmptyPicture}) {
        delete *picture;
        *picture = nullptr;
    }
}

void TForm1::QuitClick(TObject*) {
    Close();
}
