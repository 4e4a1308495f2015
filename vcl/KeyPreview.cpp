// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/KeyPreview.h"

#include "vcl/Dispatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The virtual key of a Qt key; 0 for a key the layer does not name.
TKey ToKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<TKey>('0' + key - Qt::Key_0);
        return 0;
    }
}

// Watches the whole application, as a key reaches the focused control directly; passes on
// the keys of one window.
class KeyPreviewFilter : public QObject {
public:
    KeyPreviewFilter(QWidget* window, TObject* sender, TKeyEvent handler)
        : QObject(window), window(window), sender(sender), handler(std::move(handler)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // A key goes to the focused control, or to the window without one, and on up through
        // the parents that ignore it: it is seen once, where it first arrives.
        QWidget* first = QApplication::focusWidget();
        if (!first || first->window() != window) first = window;
        if (watched != first) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        TKey key = ToKey(press->key());
        if (key == 0) return false;
        const Qt::KeyboardModifiers keys = press->modifiers();
        const TShiftState shift{keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
                                keys.testFlag(Qt::ControlModifier), false};
        Dispatcher->Dispatch([&] { handler(sender, key, shift); });
        return key == 0;
    }

private:
    QWidget* const window;
    TObject* const sender;
    const TKeyEvent handler;
};

} // namespace

void InstallKeyPreview(QWidget* window, TObject* sender, TKeyEvent handler) {
    new KeyPreviewFilter(window, sender, std::move(handler));
}
