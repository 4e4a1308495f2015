// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/AnswerRoles.h"

#include "vcl/Answer.h"

// Maps an answer's role to Qt's button role; Reject leaves the switch and shares the final return
// with any other value.
QMessageBox::ButtonRole ToRole(TAnswerRole role) {
    switch (role) {
    case TAnswerRole::Accept:
        return QMessageBox::AcceptRole;
    case TAnswerRole::Destructive:
        return QMessageBox::DestructiveRole;
    case TAnswerRole::Reject:
        break;
    }
    return QMessageBox::RejectRole;
}
