// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingDisk.h"

TFileStepHook FailingStep(std::string step, std::string file, int error) {
    return [step = std::move(step), file = std::move(file),
            error](const std::string& s, const std::string& f, const std::string&) {
        return (step.empty() || s == step) && (file.empty() || f == file) ? error : 0;
    };
}
