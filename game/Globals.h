// SPDX-License-Identifier: GPL-3.0-or-later
// The other globals of a run: the player names, the picture set, and the drawing surfaces
// and controls that the main window hands to the game at start-up.
#pragma once

#include <array>
#include <string>

class TBitmap;
class TCanvas;
class TImage;
class THra;

extern std::string Player1Name;
extern std::string Player2Name;

// The pieces by colour index, drawn with white as their transparent colour.
extern std::array<TBitmap*, 10> PiecePictures;
extern TBitmap* HighlightPicture;
extern TBitmap* EmptyPicture;
extern TBitmap* HintPicture;
extern TBitmap* TitlePicture;
extern TBitmap* ReadyPicture;

// The drawing surfaces of the four layers, the settings panel and the side panel.
extern std::array<TCanvas*, 4> LayerCanvas;
extern TCanvas* SettingsCanvas;
extern TCanvas* PanelCanvas;

// The four layer pictures and the status line.
extern std::array<TImage*, 4> LayerImages;
extern TImage* StatusLine;

extern THra* Board;
