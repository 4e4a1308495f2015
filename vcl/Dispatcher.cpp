// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Dispatcher.h"

TDispatcher* Dispatcher = nullptr;
