// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up figures: the least a Qt Widgets window like the game's
// costs. One fixed 792 x 553 window in the game's blue with the game's numbers of buttons,
// edit boxes, radio buttons and picture controls, and nothing else. With --menu, a menu bar
// above it with as many menus, items, separators and shortcuts as the game's, to tell the
// bar's own share of the game's memory (bench/memory-account).
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

namespace {

// The game's menus: how many items each has, where the separators are, and the shortcuts.
void AddMenus(QMenuBar& bar) {
    const struct {
        int items;
        std::initializer_list<int> separators;
    } menus[] = {{8, {3, 5, 7}}, {7, {3}}, {1, {}}, {2, {}}};
    const QKeySequence::StandardKey keys[] = {QKeySequence::New,  QKeySequence::Save,
                                              QKeySequence::Open, QKeySequence::Undo,
                                              QKeySequence::Redo, QKeySequence::Quit};
    int shortcut = 0;
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = bar.addMenu(QString("Menu &%1").arg(m + 1));
        for (int k = 0; k < menus[m].items; ++k) {
            for (int separator : menus[m].separators)
                if (separator == k) menu->addSeparator();
            QAction* item = menu->addAction(QString("Item &%1").arg(k + 1));
            if (shortcut < 6) item->setShortcut(keys[shortcut++]);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool menu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    QWidget window;
    window.setWindowTitle("Baseline");
    // With a menu bar the window is as tall as the bar and the client area together.
    QWidget* client = &window;
    if (menu) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* bar = new QMenuBar(&window);
        AddMenus(*bar);
        layout->setMenuBar(bar);
        client = new QWidget(&window);
        layout->addWidget(client);
    }
    client->setFixedSize(792, 553);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(54, 132, 226));
    client->setPalette(palette);
    client->setAutoFillBackground(true);

    // Nine picture controls in a row, then eleven buttons, two edit boxes, two radio buttons.
    for (int k = 0; k < 9; ++k) (new QWidget(client))->setGeometry(10 + 86 * k, 10, 80, 80);
    for (int k = 0; k < 11; ++k) {
        auto* button = new QPushButton(QString("Button %1").arg(k + 1), client);
        button->setGeometry(10 + 70 * k, 200, 66, 30);
    }
    for (int k = 0; k < 2; ++k) {
        auto* edit = new QLineEdit(QString("Player %1").arg(k + 1), client);
        edit->setGeometry(10 + 150 * k, 300, 136, 27);
        auto* radio = new QRadioButton(QString("Radio %1").arg(k + 1), client);
        radio->setGeometry(10 + 150 * k, 400, 100, 20);
    }
    window.show();
    return QApplication::exec();
}
