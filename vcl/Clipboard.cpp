// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Clipboard.h"

#include "vcl/internal/QtBridge.h"

#include <QClipboard>
#include <QGuiApplication>

// Hands the UTF-8 text, converted to a QString, to the application's Qt clipboard.
void CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}
