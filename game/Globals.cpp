// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Globals.h"

// Defines the names, pictures, surfaces and controls that the drawing code shares; every pointer
// starts null, so none can be drawn with until start-up has set it.
std::string Player1Name;
std::string Player2Name;

std::array<TBitmap*, 10> PiecePictures{};
TBitmap* HighlightPicture = nullptr;
TBitmap* EmptyPicture = nullptr;
TBitmap* HintPicture = nullptr;
TBitmap* TitlePicture = nullptr;
TBitmap* ReadyPicture = nullptr;

std::array<TCanvas*, 4> LayerCanvas{};
TCanvas* SettingsCanvas = nullptr;
TCanvas* PanelCanvas = nullptr;

std::array<TImage*, 4> LayerImages{};
TImage* StatusLine = nullptr;

THra* Board = nullptr;
