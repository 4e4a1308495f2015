// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/internal/BoardAccessible.h"

#include "board/BoardCells.h"
#include "board/internal/BoardWidget.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

// The children of a table or of the board, in order, and what a parent says of them.
template <class T> struct Children {
    // These pointers don't own their items. Qt's accessibility cache does, through the ids that
    // BoardInterface keeps.
    std::vector<T*> Items;

    int Count() const { return static_cast<int>(Items.size()); }
    // An index outside the list gives null, which tells the caller there is no such child.
    QAccessibleInterface* At(int index) const {
        return index >= 0 && index < Count() ? Items[index] : nullptr;
    }
    // Compares addresses, so only the very interface stored here is found; anything else gives -1.
    int IndexOf(const QAccessibleInterface* child) const {
        for (std::size_t i = 0; i < Items.size(); ++i)
            if (Items[i] == child) return static_cast<int>(i);
        return -1;
    }
    // Takes screen coordinates, because each item's rect() is already mapped to the screen. A
    // point between the items gives null.
    QAccessibleInterface* Under(int x, int y) const {
        for (T* item : Items)
            if (item->rect().contains(x, y)) return item;
        return nullptr;
    }
};

// What a cell last told assistive technology.
struct Reported {
    QString Name;
    bool ReadOnly = false;
};

// Everything below the board: tables and cells, which have no object of their own.
class PartInterface : public QAccessibleInterface {
public:
    explicit PartInterface(BoardWidget* board) : board(board) {}

    // The QPointer turns null when the widget is destroyed. The other methods use the board
    // unchecked, so they rely on the caller having seen isValid() return true.
    bool isValid() const override { return !board.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board->window()->windowHandle(); }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    TBoardCells& Owner() const { return board->Owner(); }
    // The state every part shares with the board: hidden and disabled with it.
    QAccessible::State BoardState() const {
        // A fresh State has every flag clear, so only the flags set from here on are reported.
        QAccessible::State state;
        state.invisible = !board->isVisible();
        state.disabled = !board->isEnabled();
        return state;
    }

    QPointer<BoardWidget> board;
};

// Apart from its number and its table, a cell keeps nothing of the board: name and state are read
// anew from the owner at every question. Only reported is remembered, for Report to compare with.
class CellInterface : public PartInterface, public QAccessibleTableCellInterface {
public:
    CellInterface(BoardWidget* board, QAccessibleInterface* table, int cell)
        : PartInterface(board), tableInterface(table), cell(cell) {}

    int Cell() const { return cell; }

    QAccessibleInterface* parent() const override { return tableInterface; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        return QString::fromStdString(Owner().CellName(cell, Owner().ReadCell(cell)));
    }

    QRect rect() const override {
        // CellRect answers in the board widget's coordinates, while assistive technology expects
        // screen coordinates. Only the corner needs mapping; the size stays the same.
        const QRect r = board->CellRect(cell);
        return {board->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::State state() const override {
        QAccessible::State state = BoardState();
        state.focusable = true;
        state.selectable = true;
        // Selected and focused differ: selection follows the shown cursor even when the widget
        // lacks the focus, and focus needs the widget's focus but not a shown cursor.
        state.selected = isSelected();
        state.focused = board->hasFocus() && Owner().Cursor() == cell;
        state.readOnly = Owner().ReadCell(cell).ReadOnly;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return Owner().CursorShown() && Owner().Cursor() == cell; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell % Owner().Side(); }
    // Cells are numbered across all pictures, row by row. With a side of 4, cell 37 has 37 / 4 = 9
    // and 9 % 4 = 1, so row 1; its column is 37 % 4 = 1. The last remainder removes the rows of
    // the pictures before it.
    int rowIndex() const override { return cell / Owner().Side() % Owner().Side(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return tableInterface; }

    // Written by the BoardInterface constructor and then by Report, which raises events only where
    // a new reading differs from this.
    Reported reported;

private:
    QAccessibleInterface* const tableInterface;
    const int cell;
};

// One picture presented as a square table of Side() rows and columns. The cells are filled in by
// BoardInterface in row order, which cellAt depends on.
class TableInterface : public PartInterface, public QAccessibleTableInterface {
public:
    TableInterface(BoardWidget* board, QAccessibleInterface* boardInterface, int picture)
        : PartInterface(board), boardInterface(boardInterface), picture(picture) {}

    Children<CellInterface> cells;

    QAccessibleInterface* parent() const override { return boardInterface; }
    QAccessibleInterface* child(int index) const override { return cells.At(index); }
    int childCount() const override { return cells.Count(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return cells.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override { return cells.Under(x, y); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return {};
        // The text is a pattern whose place marker receives the picture's number, counted from 1
        // for the listener: picture 0 is announced as 1.
        return QString::fromStdString(Owner().Texts().PictureName).arg(picture + 1);
    }
    QRect rect() const override {
        // Measured on the picture's own widget rather than on the board, so the table covers just
        // that picture.
        const QWidget* widget = Owner().Pictures()[picture]->Widget();
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }
    QAccessible::State state() const override { return BoardState(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int side = Owner().Side();
        // Without this check a column beyond the side would silently land in the next row, and a
        // row beyond it would run past the list.
        if (row < 0 || column < 0 || row >= side || column >= side) return nullptr;
        return cells.Items[row * side + column];
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    // Holds one cell at most, since the board has a single cursor: the tables without it, and all
    // of them while it is hidden, return an empty list.
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        for (CellInterface* cell : cells.Items)
            if (cell->isSelected()) selected.append(cell);
        return selected;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Owner().Side(); }
    int rowCount() const override { return Owner().Side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selection here is just the cursor's cell, so requests to select or unselect whole rows and
    // columns are refused.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAccessibleInterface* const boardInterface;
    const int picture;
};

// The board itself: the widget that takes the focus, holding the pictures' tables.
class BoardInterface : public QAccessibleWidget {
public:
    explicit BoardInterface(BoardWidget* board)
        : QAccessibleWidget(board, QAccessible::Grouping), board(board) {
        // The whole tree is built at once from the owner's side and picture count as they are now.
        // It isn't rebuilt later, so both must stay the same while this interface lives.
        TBoardCells& owner = board->Owner();
        const int perPicture = owner.Side() * owner.Side();
        for (int picture = 0; picture < static_cast<int>(owner.Pictures().size()); ++picture) {
            auto* table = new TableInterface(board, this, picture);
            // Tables and cells have no QObject through which Qt could find them, so each is
            // registered by hand. Registration passes ownership to Qt's cache and gives the id
            // that the destructor needs.
            ids.push_back(QAccessible::registerAccessibleInterface(table));
            tables.Items.push_back(table);
            for (int k = 0; k < perPicture; ++k) {
                auto* cell = new CellInterface(board, table, picture * perPicture + k);
                // Records the present state as the starting point, so that the first report
                // doesn't announce every cell as changed.
                cell->reported = ReportOf(cell->Cell());
                ids.push_back(QAccessible::registerAccessibleInterface(cell));
                table->cells.Items.push_back(cell);
            }
        }
        reportedSelected = Selected();
    }

    ~BoardInterface() override {
        // Deletes each table before its cells, which is harmless because neither destructor
        // touches the other.
        for (QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromStdString(board->Owner().Texts().Name);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return tables.Count(); }
    QAccessibleInterface* child(int index) const override { return tables.At(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return tables.IndexOf(child);
    }
    // Finds only the table; the caller then asks that table's childAt for the cell.
    QAccessibleInterface* childAt(int x, int y) const override { return tables.Under(x, y); }
    QAccessibleInterface* focusChild() const override {
        // Keyboard focus belongs to the board widget, so the cell under the cursor is put forward
        // as the focused child.
        return board->hasFocus() ? Cell(board->Owner().Cursor()) : nullptr;
    }

    // Raises the events for what changed since the last report.
    void Report() {
        for (TableInterface* table : tables.Items)
            for (CellInterface* cell : table->cells.Items) {
                // The name and the read-only flag come from one reading, so the two comparisons
                // below concern the same moment.
                const Reported now = ReportOf(cell->Cell());
                if (now.Name != cell->reported.Name) {
                    QAccessibleEvent event(cell, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&event);
                }
                if (now.ReadOnly != cell->reported.ReadOnly) {
                    QAccessible::State changed;
                    // Here a set flag means that the property changed, not that it is now true.
                    // The listener gets the new value from state().
                    changed.readOnly = true;
                    QAccessibleStateChangeEvent event(cell, changed);
                    QAccessible::updateAccessibility(&event);
                }
                cell->reported = now;
            }
        const int selected = Selected();
        if (selected != reportedSelected) {
            // The old cell is released before the new one is announced, so listeners don't count
            // two selected cells. A value of -1 stands for no selection and has no cell to raise
            // an event on.
            if (reportedSelected >= 0) Raise(reportedSelected, QAccessible::SelectionRemove);
            if (selected >= 0) Raise(selected, QAccessible::SelectionAdd);
            reportedSelected = selected;
        }
        const int focused = board->hasFocus() ? board->Owner().Cursor() : -1;
        if (focused != reportedFocused && focused >= 0) Raise(focused, QAccessible::Focus);
        // Stored even when the focus is lost and no event is raised. Otherwise, coming back to the
        // same cell would compare equal and go unannounced.
        reportedFocused = focused;
    }

private:
    CellInterface* Cell(int cell) const {
        const int perPicture = board->Owner().Side() * board->Owner().Side();
        // With a side of 4, cell 37 is item 37 % 16 = 5 of table 37 / 16 = 2. There is no range
        // check, so callers must rule out -1 first.
        return tables.Items[cell / perPicture]->cells.Items[cell % perPicture];
    }
    Reported ReportOf(int cell) const {
        const TCellReading reading = board->Owner().ReadCell(cell);
        return {QString::fromStdString(board->Owner().CellName(cell, reading)), reading.ReadOnly};
    }
    int Selected() const { return board->Owner().CursorShown() ? board->Owner().Cursor() : -1; }
    void Raise(int cell, QAccessible::Event type) const {
        QAccessibleEvent event(Cell(cell), type);
        QAccessible::updateAccessibility(&event);
    }

    BoardWidget* const board;
    Children<TableInterface> tables;
    std::vector<QAccessible::Id> ids;
    int reportedSelected = -1;
    // Unlike the selection, this isn't set by the constructor, so a board that already has the
    // focus announces its cell at the first report.
    int reportedFocused = -1;
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    // Null for other objects lets Qt go on to its other factories. Qt's cache takes ownership of
    // the new interface.
    if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardInterface(board);
    return nullptr;
}

} // namespace

void MakeBoardsAccessible() {
    // The initialiser of a local static runs once, so the factory is installed by the first call
    // and later calls change nothing.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

void ReportBoardChanges(BoardWidget& board) {
    // Reading and naming every cell is wasted work while no assistive technology is listening.
    if (!QAccessible::isActive()) return;
    // The first query builds the interface through BoardFactory, with the current names and
    // selection as its starting point. That first report can therefore raise a focus event, but
    // changes made earlier aren't replayed.
    if (auto* iface = dynamic_cast<BoardInterface*>(QAccessible::queryAccessibleInterface(&board)))
        iface->Report();
}
