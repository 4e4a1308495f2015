// SPDX-License-Identifier: GPL-3.0-or-later
// The message box's role for the role of a question's answer.
#pragma once

#include "vcl/Answer.h"

#include <QMessageBox>

QMessageBox::ButtonRole ToRole(TAnswerRole role);
