// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Application.h"

#include "files/PosixFile.h"
#include "vcl/internal/DeferredIconStyle.h"
#include "vcl/internal/QtBridge.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <fcntl.h>

// Ties the main window's life to Qt's event loop and runs event handlers through one place that
// catches their exceptions. The constructor publishes the object as Application and Dispatcher, so
// it must exist before a control's event fires; Initialize then creates the QApplication that
// windows, pixmaps and screen sizes need. Run shows the form, stays in the loop until it ends and
// destroys the form. Dispatch and DestroyMainForm share the state that decides when AfterHandler
// may run.
TApplication* Application = nullptr;

namespace {
TScreen theScreen;
}

TScreen* Screen = &theScreen;

TApplication::TApplication(int& argc, char** argv) : argc(argc), argv(argv) {
    Application = this;
    Dispatcher = this;
    // Past a file-size limit a write then fails ("File too large"), which a save reports,
    // instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

// The form goes first, while the globals and the QApplication its widgets need still exist. The
// globals are cleared only if they still point to this object.
TApplication::~TApplication() {
    DestroyMainForm();
    if (Application == this) Application = nullptr;
    if (Dispatcher == this) Dispatcher = nullptr;
}

void TApplication::Initialize() {
    if (QApplication::instance()) return;
    ownApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setStyle(new DeferredIconStyle);
}

void TApplication::LoadIcon(const std::string& fileName, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        const std::string path = folder + '/' + fileName;
        // An icon is a few kilobytes; a bigger file is no icon.
        const TFileBytes file = ReadRegularFile(AT_FDCWD, path, 1 << 20);
        if (file.Error.Missing() && NothingAt(path)) continue;
        const QImage icon = file.Error ? QImage() : DecodePicture(file.Bytes, "PNG");
        if (icon.isNull()) {
            const std::string reason = file.Error ? file.Error.Reason : "no picture";
            std::fprintf(stderr, "%s: the icon \"%s\" is passed over: %s.\n",
                         QCoreApplication::applicationName().toLocal8Bit().constData(),
                         path.c_str(), reason.c_str());
            continue;
        }
        // QPixmap needs a running QApplication, so Initialize must come before LoadIcon.
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
        return;
    }
}

int TApplication::Run() {
    if (creationFailed || !mainForm) {
        DestroyMainForm();
        return 1;
    }
    mainForm->Show();
    QApplication::exec();
    DestroyMainForm();
    return 0;
}

// The flag keeps Dispatch from calling AfterHandler on a form whose OnDestroy has just run. During
// that handler the form is still whole; it is reset only afterwards.
void TApplication::DestroyMainForm() {
    if (!mainForm) return;
    destroying = true;
    if (mainForm->OnDestroy) Dispatch([this] { mainForm->OnDestroy(mainForm.get()); });
    mainForm.reset();
    destroying = false;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
    ++dispatching;
    try {
        handler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
    // A handler nested in another takes the count from 1 to 2 and back to 1, so it returns here;
    // only the outermost reaches 0. The form is tested after the handler, which may have destroyed
    // it.
    if (--dispatching > 0 || !mainForm || destroying) return;
    // Counted as a handler, so that what it dispatches itself does not come back to it.
    ++dispatching;
    try {
        mainForm->AfterHandler();
    } catch (const std::exception& error) {
        HandleException(error);
    }
    --dispatching;
}

void TApplication::HandleException(const std::exception& error) {
    if (OnException)
        OnException(error);
    else
        ShowException(error);
}

void TApplication::ShowException(const std::exception& error) {
    QWidget* parent = mainForm ? mainForm->Window() : nullptr;
    QMessageBox::critical(parent, ToQString(Title), QString::fromUtf8(error.what()));
}

int TScreen::Width() const {
    return QGuiApplication::primaryScreen()->geometry().width();
}

int TScreen::Height() const {
    return QGuiApplication::primaryScreen()->geometry().height();
}
