// SPDX-License-Identifier: GPL-3.0-or-later
// A plain window of no controls, for the dialogs' tests to open their dialogs over.
#pragma once

#include "vcl/Form.h"
#include "vcl/FormDescription.h"

struct PlainForm : TForm {
    PlainForm() : TForm(Description) {}
    static const TFormDescription<PlainForm> Description;
};

inline const TFormDescription<PlainForm> PlainForm::Description{
    "Owner", 200, 100, clWhite, {"Arial", clBlack, -12, false}, nullptr, nullptr, {}};
