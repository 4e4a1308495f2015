// A window of fixed size built from its description, with its controls and handlers.
#pragma once

#include "vcl/Button.h"
#include "vcl/Control.h"
#include "vcl/FormDescription.h"
#include "vcl/Image.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

// One handler of a window class, found by the name the description gives.
template <class F> struct THandler {
    const char* Name;
    void (F::*Notify)(TObject* sender) = nullptr;
    void (F::*MouseDown)(TObject* sender, TMouseButton button, TShiftState shift, int x,
                         int y) = nullptr;
};

class TForm : public TObject {
public:
    explicit TForm(const TFormDescription& description);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const TFormDescription& Description;

    TControl* FindControl(std::string_view name) const;
    template <class T> T* Find(std::string_view name) const {
        T* control = dynamic_cast<T*>(FindControl(name));
        if (!control) throw std::logic_error("no control " + std::string(name));
        return control;
    }
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls; }

    std::string Caption() const;
    int ClientWidth() const;
    int ClientHeight() const;
    // The outer size, frame included.
    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    void Show();
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

    // Runs OnCreate; exceptions pass to the caller.
    void DoCreate();

    QWidget* Widget() const { return window; }

protected:
    template <class F> void BindHandlers(F* form, std::span<const THandler<F>> handlers);

private:
    void SetEvent(std::string_view control, const char* event, TNotifyEvent notify,
                  TMouseEvent mouse);

    QWidget* window;
    std::vector<std::unique_ptr<TControl>> controls;
};

template <class F> void TForm::BindHandlers(F* form, std::span<const THandler<F>> handlers) {
    auto find = [&](const char* name) -> const THandler<F>& {
        for (const THandler<F>& handler : handlers)
            if (std::string_view(handler.Name) == name) return handler;
        throw std::logic_error(std::string("no handler ") + name);
    };
    auto notify = [&](const char* name) -> TNotifyEvent {
        auto method = find(name).Notify;
        if (!method) throw std::logic_error(std::string("not a notify handler: ") + name);
        return [form, method](TObject* sender) { (form->*method)(sender); };
    };
    if (Description.OnCreate) OnCreate = notify(Description.OnCreate);
    if (Description.OnDestroy) OnDestroy = notify(Description.OnDestroy);
    for (const TControlDescription& control : Description.Controls) {
        if (control.OnClick) SetEvent(control.Name, control.OnClick, notify(control.OnClick), {});
        if (control.OnMouseDown) {
            auto method = find(control.OnMouseDown).MouseDown;
            if (!method)
                throw std::logic_error(std::string("not a mouse handler: ") + control.OnMouseDown);
            SetEvent(control.Name, control.OnMouseDown, {},
                     [form, method](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                    int y) { (form->*method)(sender, button, shift, x, y); });
        }
    }
}
