// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/ListBox.h"

#include "vcl/Application.h"
#include "vcl/internal/QtBridge.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Shows lines of text in a Qt list widget and reports a change of the chosen row through OnClick.
// The widget itself holds the lines and the current row, so every method reads or changes it
// directly. Row changes reach OnClick through the application's dispatch, but the setters block
// the widget's signals first, so changes they make stay silent.
QListWidget* ListOf(const TControl& control) {
    return static_cast<QListWidget*>(control.Widget());
}

} // namespace

TListBox::TListBox(std::string name, QWidget* parent)
    : TControl(std::move(name), new QListWidget(parent)) {
    QListWidget* list = ListOf(*this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::currentRowChanged, [this](int) {
        if (OnClick) Application->Dispatch([this] { OnClick(this); });
    });
}

std::vector<std::string> TListBox::Items() const {
    std::vector<std::string> items;
    const QListWidget* list = ListOf(*this);
    for (int row = 0; row < list->count(); ++row)
        items.push_back(FromQString(list->item(row)->text()));
    return items;
}

void TListBox::SetItems(const std::vector<std::string>& items) {
    QListWidget* list = ListOf(*this);
    const QSignalBlocker quiet(list);
    const int chosen = list->currentRow();
    int row = 0;
    for (const std::string& text : items) {
        const QString line = ToQString(text);
        // Rows are reused in place and rewritten only where the text differs, so the chosen row
        // survives an update.
        if (row < list->count()) {
            if (list->item(row)->text() != line) list->item(row)->setText(line);
        } else {
            list->addItem(line);
        }
        ++row;
    }
    while (list->count() > row) delete list->takeItem(row);
    // With row 4 chosen and three lines left, 4 >= 3 clears the choice; Qt would otherwise leave a
    // neighbouring row chosen.
    if (chosen >= list->count()) list->setCurrentRow(-1);
}

int TListBox::ItemIndex() const {
    return ListOf(*this)->currentRow();
}

void TListBox::SetItemIndex(int index) {
    QListWidget* list = ListOf(*this);
    if (list->currentRow() == index) return;
    const QSignalBlocker quiet(list);
    list->setCurrentRow(index);
    if (QListWidgetItem* item = list->currentItem()) list->scrollToItem(item);
}
