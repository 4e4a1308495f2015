// SPDX-License-Identifier: GPL-3.0-or-later
// A window of fixed size built from its description, with its controls and handlers.
#pragma once

#include "vcl/Button.h"
#include "vcl/Control.h"
#include "vcl/Edit.h"
#include "vcl/FormDescription.h"
#include "vcl/Image.h"
#include "vcl/MainMenu.h"
#include "vcl/Overlay.h"
#include "vcl/Pane.h"
#include "vcl/RadioButton.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QLayout;
class QWidget;

enum class TControlKind { Picture, Button, Edit, RadioButton };

using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

// What the window needs of a row to build its control: everything but the bindings.
struct TControlLooks {
    TControlKind Kind;
    const char* Name;
    const char* Role;
    const char* AccessibleName;
    int Left, Top, Width, Height;
    const char* Caption;
    const TFontDescription* Font;
    bool Transparent, Visible, Enabled;
    int TabOrder;
    TColor Color;
    int MaxLength;
    bool Checked, Default, HandCursor;
};

// What the window needs of a menu row to build its item.
struct TMenuItemLooks {
    const char* Name;
    const char* Caption;
    TShortCut ShortCut;
    int GroupIndex;
    bool AutoCheck, Checked, Enabled, Submenu;
    // A submenu's items.
    std::vector<TMenuItemLooks> Items;
};

struct TMenuLooks {
    const char* Name;
    const char* Caption;
    std::vector<TMenuItemLooks> Items;
};

class TForm : public TObject {
public:
    // Builds the window and its controls; the window class then binds them with Bind.
    template <class F> explicit TForm(const TFormDescription<F>& description);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    TControl* FindControl(std::string_view name) const;
    template <class T> T* Find(std::string_view name) const {
        T* control = dynamic_cast<T*>(FindControl(name));
        if (!control) throw std::logic_error("no control " + std::string(name));
        return control;
    }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls; }
    // Puts every text of the description in the installed language again: the window's
    // caption, the controls' captions (but for the edit boxes', which hold what was typed),
    // their names and roles for assistive technology, the menus' captions.
    void Retranslate();
    // A text of the description in the installed language.
    std::string Translated(const char* source) const;
    // A pane to the right of the client area, as tall as it and `width` wide, hidden (see
    // vcl/Pane.h); the window owns it.
    TPane* AddPane(std::string name, int width);
    // The menu bar; nullptr for a window without one.
    TMainMenu* Menu() const { return menu.get(); }

    std::string Caption() const;
    // The client area: the window below its menu bar, which holds the controls.
    // Device pixels to a logical pixel on the screen the window is on.
    double PixelRatio() const;
    int ClientWidth() const;
    int ClientHeight() const;
    // The outer size, menu bar and frame included.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    void Show();
    // Closes the window unless OnCloseQuery keeps it open.
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate, then AfterHandler; exceptions pass to the caller.
    void DoCreate();
    // What the application does once a handler of the window has run: the overlays follow.
    void AfterHandler();

    // Takes the overlay and puts it in the tab order after the control (nullptr: nowhere in
    // particular).
    void AddOverlay(std::unique_ptr<TOverlay> overlay, TControl* tabAfter);

    // The client area's widget, parent of every control.
    QWidget* Widget() const { return client; }
    // The window itself: the client area and the menu bar above it.
    QWidget* Window() const { return window; }

protected:
    // Puts every control into its field of the window class and binds the handlers the
    // description names to the window's events and the controls' events.
    template <class F> void Bind(F* form, const TFormDescription<F>& description);

private:
    TForm(const char* context, const char* caption, int clientWidth, int clientHeight, TColor color,
          const TFontDescription& font, std::vector<TControlLooks> controls,
          std::vector<TMenuLooks> menus);
    void SetClick(TControl* control, TNotifyEvent notify);
    void SetMouseDown(TControl* control, TMouseEvent mouse);
    // Passes every key pressed in the window to the handler first.
    void SetKeyPreview(TKeyEvent handler);

    // The description's texts, kept to be translated again.
    const char* context;
    const char* caption;
    std::vector<TControlLooks> looks;
    std::vector<TMenuLooks> menuLooks;
    QWidget* window;
    QWidget* client;
    std::vector<std::unique_ptr<TControl>> controls;
    std::unique_ptr<TMainMenu> menu;
    std::vector<std::unique_ptr<TOverlay>> overlays;
    // The client area and the panes beside it, in one row.
    QLayout* row;
    std::vector<std::unique_ptr<TPane>> panes;
};

namespace form_detail {

template <class F> std::vector<TControlLooks> Looks(const TFormDescription<F>& description) {
    std::vector<TControlLooks> looks;
    for (const TControlDescription<F>& d : description.Controls)
        looks.push_back({static_cast<TControlKind>(d.Field.index()), d.Name, d.Role,
                         d.AccessibleName, d.Left, d.Top, d.Width, d.Height, d.Caption, d.Font,
                         d.Transparent, d.Visible, d.Enabled, d.TabOrder, d.Color, d.MaxLength,
                         d.Checked, d.Default, d.HandCursor});
    return looks;
}

template <class F>
std::vector<TMenuItemLooks> ItemLooks(std::span<const TMenuItemDescription<F>> items) {
    std::vector<TMenuItemLooks> looks;
    for (const TMenuItemDescription<F>& i : items)
        looks.push_back({i.Name, i.Caption, i.ShortCut, i.GroupIndex, i.AutoCheck, i.Checked,
                         i.Enabled, i.Submenu, ItemLooks(i.Items)});
    return looks;
}

template <class F> std::vector<TMenuLooks> MenuLooks(const TFormDescription<F>& description) {
    std::vector<TMenuLooks> menus;
    for (const TMenuDescription<F>& m : description.Menu)
        menus.push_back({m.Name, m.Caption, ItemLooks(m.Items)});
    return menus;
}

template <class F> TNotifyEvent Notify(F* form, TNotifyHandler<F> handler) {
    if (!handler) return {};
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

// Puts the items of a menu, and of its submenus, into their fields and binds their handlers.
template <class F>
void BindItems(F* form, TMenuItem* menu, std::span<const TMenuItemDescription<F>> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TMenuItemDescription<F>& row = items[i];
        TMenuItem* item = menu->Items(static_cast<int>(i));
        if (row.Field) form->*row.Field = item;
        if (row.Button) item->Follow(form->*row.Button);
        if (row.OnClick) item->OnClick = Notify(form, row.OnClick);
        BindItems(form, item, row.Items);
    }
}

} // namespace form_detail

template <class F>
TForm::TForm(const TFormDescription<F>& d)
    : TForm(d.Context, d.Caption, d.ClientWidth, d.ClientHeight, d.Color, d.Font,
            form_detail::Looks(d), form_detail::MenuLooks(d)) {}

template <class F> void TForm::Bind(F* form, const TFormDescription<F>& description) {
    OnCreate = form_detail::Notify(form, description.OnCreate);
    OnDestroy = form_detail::Notify(form, description.OnDestroy);
    if (auto handler = description.OnCloseQuery)
        OnCloseQuery = [form, handler](TObject* sender, bool& canClose) {
            (form->*handler)(sender, canClose);
        };
    for (std::size_t i = 0; i < description.Controls.size(); ++i) {
        const TControlDescription<F>& d = description.Controls[i];
        TControl* control = controls[i].get();
        std::visit([&]<class C>(C* F::*field) { form->*field = static_cast<C*>(control); },
                   d.Field);
        if (d.OnClick) SetClick(control, form_detail::Notify(form, d.OnClick));
        if (auto handler = d.OnMouseDown)
            SetMouseDown(control, [form, handler](TObject* sender, TMouseButton button,
                                                  TShiftState shift, int x, int y) {
                (form->*handler)(sender, button, shift, x, y);
            });
    }
    if (auto handler = description.OnKeyDown)
        SetKeyPreview([form, handler](TObject* sender, TKey& key, TShiftState shift) {
            (form->*handler)(sender, key, shift);
        });
    for (std::size_t m = 0; m < description.Menu.size(); ++m) {
        const TMenuDescription<F>& d = description.Menu[m];
        TMenuItem* bar = menu->Items()[m].get();
        if (d.Field) form->*d.Field = bar;
        form_detail::BindItems(form, bar, d.Items);
    }
}
