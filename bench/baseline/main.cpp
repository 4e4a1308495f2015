// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up figures: the least a Qt Widgets window like the game's
// costs. One fixed 792 x 553 window in the game's blue with the game's numbers of buttons,
// edit boxes, radio buttons and picture controls, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Baseline");
    window.setFixedSize(792, 553);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(54, 132, 226));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Nine picture controls in a row, then eleven buttons, two edit boxes, two radio buttons.
    for (int k = 0; k < 9; ++k) (new QWidget(&window))->setGeometry(10 + 86 * k, 10, 80, 80);
    for (int k = 0; k < 11; ++k) {
        auto* button = new QPushButton(QString("Button %1").arg(k + 1), &window);
        button->setGeometry(10 + 70 * k, 200, 66, 30);
    }
    for (int k = 0; k < 2; ++k) {
        auto* edit = new QLineEdit(QString("Player %1").arg(k + 1), &window);
        edit->setGeometry(10 + 150 * k, 300, 136, 27);
        auto* radio = new QRadioButton(QString("Radio %1").arg(k + 1), &window);
        radio->setGeometry(10 + 150 * k, 400, 100, 20);
    }
    window.show();
    return QApplication::exec();
}
