// SPDX-License-Identifier: GPL-3.0-or-later
// What runs the handlers of the layer's controls, so that they need not know the application
// that does it (vcl/Application.h): what a handler throws is shown and the program goes on,
// and once the outermost handler has run the main window follows.
#pragma once

#include <functional>

class TDispatcher {
public:
    virtual ~TDispatcher() = default;
    virtual void Dispatch(const std::function<void()>& handler) = 0;
};

// The application while there is one; nullptr before and after.
extern TDispatcher* Dispatcher;
