// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of a window has: a name, a place, visibility and availability.
#pragma once

#include "vcl/Font.h"
#include "vcl/Types.h"

#include <string>

class QWidget;

class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string Name;

    bool Visible() const;
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const;
    void SetEnabled(bool enabled);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    // Places the control in its parent.
    void SetBounds(int left, int top, int width, int height);

    // The font the control shows its caption in.
    void SetFont(const TFont& font);

    // The keyboard's focus is on the control or on one inside it.
    bool FocusWithin() const;

    // What assistive technology reads as the control's name; it is told of each change.
    void SetAccessibleName(const std::string& name);
    // What the control is for, as assistive technology reads it.
    void SetAccessibleDescription(const std::string& description);

    QWidget* Widget() const { return widget; }

protected:
    TControl(std::string name, QWidget* widget);

private:
    QWidget* widget;
};
