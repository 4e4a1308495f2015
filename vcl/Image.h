// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: shows its persistent drawing surface and reports mouse presses.
#pragma once

#include "vcl/Canvas.h"
#include "vcl/Control.h"

#include <functional>
#include <memory>

class QWidget;

using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;

class TImage : public TControl {
public:
    TImage(std::string name, QWidget* parent, bool transparent);
    ~TImage() override;

    // The drawing surface, created white at the control's size when first taken.
    TCanvas* Canvas();
    bool HasCanvas() const { return canvas != nullptr; }

    // Where the surface has the colour of its bottom-left pixel, the window shows through,
    // also through that colour's share of the smoothed edges of text written on it.
    const bool Transparent;

    TMouseEvent OnMouseDown;

private:
    std::unique_ptr<TCanvas> canvas;
};
