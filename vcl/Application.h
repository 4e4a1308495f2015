// SPDX-License-Identifier: GPL-3.0-or-later
// The application: owns the main window, runs the message loop, and is the one place
// where an event handler's exception is caught and shown.
#pragma once

#include "vcl/Dispatcher.h"
#include "vcl/Form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

class TApplication : public TDispatcher {
public:
    // Also ignores the signal of a file-size limit, so that a write past it fails instead.
    TApplication(int& argc, char** argv);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Sets up the window system in the desktop's style; reuses one that is already running.
    void Initialize();

    // Creates the main window and runs its creation handler. A failure there is shown
    // and ends the program: Run then returns without showing the window.
    template <class F> void CreateForm(F*& form) {
        auto created = std::make_unique<F>();
        form = created.get();
        mainForm = std::move(created);
        try {
            mainForm->DoCreate();
        } catch (const std::exception& error) {
            HandleException(error);
            creationFailed = true;
        }
    }

    // Shows the main window and runs the message loop until it closes; then destroys the
    // window. Returns the program's exit status.
    int Run();

    // Calls a handler; what it throws is shown in the error box and the program goes on.
    // Once the outermost handler has run, the main window's AfterHandler runs the same way.
    void Dispatch(const std::function<void()>& handler) override;

    // Passes the exception to OnException, or shows it in the standard error box.
    void HandleException(const std::exception& error);
    void ShowException(const std::exception& error);

    // Gives every window of the application the icon in a picture file (PNG), taken from
    // the first of the folders that holds it readable; the paths are used as their bytes.
    // Without one the windows keep the system's icon: a missing icon is no reason to stop
    // the program. A file of that name that is no picture, or no regular file (never waited
    // on), is passed over with one line on standard error that names it.
    void LoadIcon(const std::string& fileName, const std::vector<std::string>& folders);

    std::function<void(const std::exception&)> OnException;
    std::string Title = "Glimmora";

    TForm* MainForm() const { return mainForm.get(); }
    // Destroys the main window, running its destruction handler.
    void DestroyMainForm();

private:
    int& argc;
    char** argv;
    std::unique_ptr<QApplication> ownApplication;
    std::unique_ptr<TForm> mainForm;
    bool creationFailed = false;
    // Handlers running, one inside another.
    int dispatching = 0;
    bool destroying = false;
};

extern TApplication* Application;

// The desktop the window is shown on.
struct TScreen {
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;
