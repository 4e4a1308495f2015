// SPDX-License-Identifier: GPL-3.0-or-later
// A board as data beside its window's description (vcl/FormDescription.h), and the building
// of the board over the window's pictures from it.
#pragma once

#include "board/BoardOverlay.h"
#include "vcl/Form.h"
#include "vcl/FormDescription.h"

#include <memory>
#include <span>
#include <vector>

template <class F>
using TReadCellHandler = void (F::*)(TObject* sender, int cell, TCellReading& reading);

// A board of square cells over some of the window's pictures, for the keyboard and for
// assistive technology (board/BoardOverlay.h).
template <class F> struct TBoardDescription {
    TBoardOverlay* F::*Field = nullptr;
    // The pictures, in the board's order; each holds Side x Side cells of CellPixels.
    std::span<TImage * F::*const> Pictures;
    int Side = 0;
    int CellPixels = 0;
    // What assistive technology reads: the board, a picture ("%1" its number from 1), a cell
    // ("%1" its picture, "%2" its row, "%3" its column, each from 1, "%4" its reading).
    const char* Name = "";
    const char* PictureName = "";
    const char* CellName = "";
    // The board comes in the tab order after the control of the tab order before this one.
    int TabOrder = -1;
    TReadCellHandler<F> OnReadCell = nullptr;
    TNotifyHandler<F> OnUpdate = nullptr;
};

// Builds the board over the pictures of a window that its description has built and bound,
// puts it in the window's tab order, into its field, and binds its handlers.
template <class F>
void BindBoard(F* form, const TFormDescription<F>& description, const TBoardDescription<F>& d) {
    std::vector<TImage*> pictures;
    for (TImage* F::*field : d.Pictures) pictures.push_back(form->*field);
    auto made = std::make_unique<TBoardOverlay>("Board", std::move(pictures), d.Side, d.CellPixels,
                                                TBoardTexts{d.Name, d.PictureName, d.CellName});
    TBoardOverlay* board = made.get();
    TControl* tabAfter = nullptr;
    for (std::size_t i = 0; i < description.Controls.size() && !tabAfter; ++i)
        if (description.Controls[i].TabOrder == d.TabOrder - 1)
            tabAfter = form->Controls()[i].get();
    form->AddOverlay(std::move(made), tabAfter);
    if (d.Field) form->*(d.Field) = board;
    if (auto handler = d.OnUpdate)
        board->OnUpdate = [form, handler](TObject* sender) { (form->*handler)(sender); };
    if (auto handler = d.OnReadCell)
        board->OnReadCell = [form, handler](TObject* sender, int cell, TCellReading& reading) {
            (form->*handler)(sender, cell, reading);
        };
}
