// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Form.h"

#include "vcl/Dispatcher.h"
#include "vcl/Edit.h"
#include "vcl/RadioButton.h"
#include "vcl/Translate.h"
#include "vcl/internal/KeyPreview.h"
#include "vcl/internal/QtBridge.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace {

// Builds a fixed-size Qt window from rows of plain data and keeps its texts in step with the
// installed language. The constructor sets up the window, its menu bar and the client area, then
// makes a control for each row; rows and controls share one order, so later steps pair them by
// index. Closing and Enter reach the window's own widget as Qt events, which hands them to the
// form's close handler or to a button. Panes and overlays join after construction, and the
// destructor drops them and the controls before the window.
TFont ToFont(const TFontDescription& font) {
    return {font.Name, font.Color, font.Height, font.Bold};
}

// The window around the client area and the menu bar: Enter presses the focused button, or
// else the default button; the form is asked before the window closes.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm& form) : form(form) {}

    // Set by the form's constructor from a row marked Default; while it is nullptr, Enter needs a
    // focused button.
    QPushButton* defaultButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!form.OnCloseQuery) return;
        // asked becomes true only when the handler returns: if it throws, canClose may still be
        // true, and asked alone then keeps the window open.
        bool canClose = true, asked = false;
        Dispatcher->Dispatch([&] {
            form.OnCloseQuery(&form, canClose);
            asked = true;
        });
        if (!asked || !canClose) event->ignore();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QWidget::keyPressEvent(event);
            return;
        }
        // With an edit box or a radio button focused the cast gives nullptr, and Enter goes to the
        // default button.
        auto* target = qobject_cast<QPushButton*>(focusWidget());
        if (!target) target = defaultButton;
        // click() by itself would also press a hidden button, so visibility is checked here.
        if (target && target->isVisible() && target->isEnabled()) target->click();
    }

private:
    TForm& form;
};

std::unique_ptr<TControl> MakeControl(const TControlLooks& d, const std::string& caption,
                                      QWidget* parent) {
    // The kind is the index of the row's field type in TControlField, so the enumerators and that
    // variant's types must keep the same order: a TEdit field has index 2, which is Edit.
    switch (d.Kind) {
    case TControlKind::Picture:
        return std::make_unique<TImage>(d.Name, parent, d.Transparent);
    case TControlKind::Button:
        return std::make_unique<TButton>(d.Name, parent, caption);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(d.Name, parent, caption, d.MaxLength, d.Color);
    case TControlKind::RadioButton:
        return std::make_unique<TRadioButton>(d.Name, parent, caption, d.Checked);
    }
    throw std::logic_error("unknown control kind");
}

// The items of a menu, and of their submenus.
void AddItems(const TForm& form, TMenuItem& menu, const std::vector<TMenuItemLooks>& items) {
    for (const TMenuItemLooks& i : items) {
        // A row that opens a submenu gives only its name and caption; its shortcut, group and
        // check settings are not read. Submenu without items makes an empty one, for the window
        // class to fill.
        if (i.Submenu || !i.Items.empty()) {
            AddItems(form, *menu.AddMenu(i.Name, form.Translated(i.Caption)), i.Items);
            continue;
        }
        TMenuItem* item = menu.Add(i.Name, form.Translated(i.Caption), i.GroupIndex);
        item->SetShortCut(i.ShortCut);
        item->SetAutoCheck(i.AutoCheck);
        item->SetChecked(i.Checked);
        item->SetEnabled(i.Enabled);
    }
}

// The captions of a menu's items and of their submenus, in the installed language again.
void RetranslateItems(const TForm& form, TMenuItem& menu,
                      const std::vector<TMenuItemLooks>& items) {
    // Row k belongs to item k because AddItems went through the rows in this order, separators
    // included. Items appended later lie past the last row and keep their captions.
    for (std::size_t k = 0; k < items.size(); ++k) {
        TMenuItem* item = menu.Items(static_cast<int>(k));
        if (item->IsSeparator()) continue;
        item->SetCaption(form.Translated(items[k].Caption));
        RetranslateItems(form, *item, items[k].Items);
    }
}

} // namespace

TForm::TForm(const char* context, const char* caption, int clientWidth, int clientHeight,
             TColor color, const TFontDescription& font, std::vector<TControlLooks> controlLooks,
             std::vector<TMenuLooks> menus)
    : context(context), caption(caption), looks(std::move(controlLooks)),
      menuLooks(std::move(menus)), window(new FormWidget(*this)), client(new QWidget(window)) {
    auto* form = static_cast<FormWidget*>(window);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(ToQString(Translated(caption)));
    // The menu bar lies outside the client area: the window is as tall as both.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Holds the window at the size its contents ask for: the user cannot resize it, and it widens
    // when a pane is shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!menuLooks.empty()) {
        menu = std::make_unique<TMainMenu>(window);
        layout->setMenuBar(menu->Bar());
        for (const TMenuLooks& m : menuLooks)
            AddItems(*this, *menu->Add(m.Name, Translated(m.Caption)), m.Items);
    }
    auto* clientRow = new QHBoxLayout;
    clientRow->setSpacing(0);
    clientRow->addWidget(client, 0, Qt::AlignTop);
    layout->addLayout(clientRow);
    row = clientRow;
    client->setFixedSize(clientWidth, clientHeight);
    // The window's colour and font are the client area's; the menu bar keeps the desktop's.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    client->setPalette(palette);
    // A child widget does not fill its own background by default, so the colour set above would
    // not show without this.
    client->setAutoFillBackground(true);
    const TFont windowFont = ToFont(font);
    client->setFont(ToQFont(windowFont));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const TControlLooks& d : looks) {
        auto control = MakeControl(d, Translated(d.Caption), client);
        QWidget* widget = control->Widget();
        // A picture makes its canvas at the size its widget has on first use, so the size must be
        // set before anything draws on it.
        widget->setGeometry(d.Left, d.Top, d.Width, d.Height);
        control->SetFont(d.Font ? ToFont(*d.Font) : windowFont);
        if (d.HandCursor) widget->setCursor(Qt::PointingHandCursor);
        // What the control is for, for assistive technology.
        control->SetAccessibleDescription(Translated(d.Role));
        if (d.AccessibleName) control->SetAccessibleName(Translated(d.AccessibleName));
        // The cast is unchecked: only a button's row may be marked Default. Of several such rows
        // the last one wins.
        if (d.Default) form->defaultButton = static_cast<QPushButton*>(widget);
        if (d.TabOrder >= 0)
            tabOrder.emplace_back(d.TabOrder, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
        widget->setVisible(d.Visible);
        widget->setEnabled(d.Enabled);
        // One control for each row, in row order: Bind and Retranslate find a row's control by its
        // index.
        controls.push_back(std::move(control));
    }
    // Buttons, edit boxes and radio buttons stay above every picture.
    for (const auto& control : controls)
        if (!dynamic_cast<TImage*>(control.get())) control->Widget()->raise();
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Links neighbours in pairs: rows numbered 2, 0 and 1 are sorted to 0, 1, 2 and linked 0 to 1,
    // then 1 to 2. With fewer than two entries there is nothing to link.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    // The window takes its size now, so it can be placed before it is shown.
    layout->activate();
}

// Left to the member destructors, these objects would outlive the window, since those run after
// this body. Deleting the window also deletes the Qt children it still has.
TForm::~TForm() {
    overlays.clear();
    panes.clear();
    controls.clear();
    delete window;
}

// An empty text is returned without a lookup. The source must not be nullptr, which is why callers
// test AccessibleName first.
std::string TForm::Translated(const char* source) const {
    return *source ? Translate(context, source) : source;
}

void TForm::Retranslate() {
    window->setWindowTitle(ToQString(Translated(caption)));
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const TControlLooks& d = looks[i];
        TControl* control = controls[i].get();
        if (auto* button = dynamic_cast<TButton*>(control))
            button->SetCaption(Translated(d.Caption));
        else if (auto* radio = dynamic_cast<TRadioButton*>(control))
            radio->SetCaption(Translated(d.Caption));
        control->SetAccessibleDescription(Translated(d.Role));
        if (d.AccessibleName) control->SetAccessibleName(Translated(d.AccessibleName));
    }
    if (menu)
        for (std::size_t m = 0; m < menuLooks.size(); ++m) {
            // The constructor added the menus in the order of menuLooks, so index m names the same
            // menu in both.
            TMenuItem* bar = menu->Items()[m].get();
            bar->SetCaption(Translated(menuLooks[m].Caption));
            RetranslateItems(*this, *bar, menuLooks[m].Items);
        }
}

// The pane takes no room while hidden. Once shown it adds its width to the window: a client area
// of 600 and a pane of 200 make 800. The returned pointer stays valid as more panes are added,
// since the vector holds only pointers to them.
TPane* TForm::AddPane(std::string name, int width) {
    auto* widget = new QWidget(window);
    widget->setFixedSize(width, client->height());
    widget->hide();
    row->addWidget(widget);
    return panes.emplace_back(std::make_unique<TPane>(std::move(name), widget)).get();
}

// Searches the description's controls alone, not panes or overlays; the first exact match wins,
// and nullptr means there is none.
TControl* TForm::FindControl(std::string_view name) const {
    for (const auto& control : controls)
        if (control->Name == name) return control.get();
    return nullptr;
}

// A picture or an edit box has no click event here, so a row that names such a handler throws
// while the window is being bound.
void TForm::SetClick(TControl* control, TNotifyEvent notify) {
    if (auto* button = dynamic_cast<TButton*>(control))
        button->OnClick = std::move(notify);
    else if (auto* radio = dynamic_cast<TRadioButton*>(control))
        radio->OnClick = std::move(notify);
    else
        throw std::logic_error("no click event on " + control->Name);
}

void TForm::SetMouseDown(TControl* control, TMouseEvent mouse) {
    auto* image = dynamic_cast<TImage*>(control);
    if (!image) throw std::logic_error("no mouse-down event on " + control->Name);
    image->OnMouseDown = std::move(mouse);
}

// Read back from the window, so this is the translated title and not the source text in the
// caption field.
std::string TForm::Caption() const {
    return FromQString(window->windowTitle());
}

double TForm::PixelRatio() const {
    return client->devicePixelRatioF();
}

int TForm::ClientWidth() const {
    return client->width();
}

int TForm::ClientHeight() const {
    return client->height();
}

int TForm::Width() const {
    return window->frameGeometry().width();
}

int TForm::Height() const {
    return window->frameGeometry().height();
}

// For a window, x() and y() include the frame, as move() does, so a position read here can be
// passed back to SetLeft unchanged.
int TForm::Left() const {
    return window->x();
}

int TForm::Top() const {
    return window->y();
}

void TForm::SetLeft(int left) {
    window->move(left, window->y());
}

void TForm::SetTop(int top) {
    window->move(window->x(), top);
}

void TForm::Show() {
    window->show();
}

// Goes through closeEvent, as the title bar's close button does. Closing only hides the window;
// its widgets live until the form is destroyed.
void TForm::Close() {
    window->close();
}

// If OnCreate throws, the overlays are not updated.
void TForm::DoCreate() {
    if (OnCreate) OnCreate(this);
    AfterHandler();
}

void TForm::AfterHandler() {
    for (const auto& overlay : overlays) overlay->Update();
}

void TForm::SetKeyPreview(TKeyEvent handler) {
    InstallKeyPreview(window, this, std::move(handler));
}

void TForm::AddOverlay(std::unique_ptr<TOverlay> overlay, TControl* tabAfter) {
    // Must come before the move below, which leaves overlay empty.
    if (tabAfter) QWidget::setTabOrder(tabAfter->Widget(), overlay->Widget());
    overlays.push_back(std::move(overlay));
}
