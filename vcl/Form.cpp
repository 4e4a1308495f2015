// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Form.h"

#include "vcl/Edit.h"
#include "vcl/RadioButton.h"
#include "vcl/internal/KeyPreview.h"
#include "vcl/internal/QtBridge.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace {

TFont ToFont(const TFontDescription& font) {
    return {font.Name, font.Color, font.Height, font.Bold};
}

// The window around the client area and the menu bar: Enter presses the focused button, or
// else the default button.
class FormWidget : public QWidget {
public:
    QPushButton* defaultButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
            QWidget::keyPressEvent(event);
            return;
        }
        auto* target = qobject_cast<QPushButton*>(focusWidget());
        if (!target) target = defaultButton;
        if (target && target->isVisible() && target->isEnabled()) target->click();
    }
};

std::unique_ptr<TControl> MakeControl(const TControlLooks& d, QWidget* parent) {
    switch (d.Kind) {
    case TControlKind::Picture:
        return std::make_unique<TImage>(d.Name, parent, d.Transparent);
    case TControlKind::Button:
        return std::make_unique<TButton>(d.Name, parent, d.Caption);
    case TControlKind::Edit:
        return std::make_unique<TEdit>(d.Name, parent, d.Caption, d.MaxLength, d.Color);
    case TControlKind::RadioButton:
        return std::make_unique<TRadioButton>(d.Name, parent, d.Caption, d.Checked);
    }
    throw std::logic_error("unknown control kind");
}

} // namespace

TForm::TForm(const char* caption, int clientWidth, int clientHeight, TColor color,
             const TFontDescription& font, const std::vector<TControlLooks>& looks,
             const std::vector<TMenuLooks>& menus)
    : window(new FormWidget), client(new QWidget(window)) {
    auto* form = static_cast<FormWidget*>(window);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    // The menu bar lies outside the client area: the window is as tall as both.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!menus.empty()) {
        menu = std::make_unique<TMainMenu>(window);
        layout->setMenuBar(menu->Bar());
        for (const TMenuLooks& m : menus) {
            TMenuItem* bar = menu->Add(m.Name, m.Caption);
            for (const TMenuItemLooks& i : m.Items) {
                TMenuItem* item = bar->Add(i.Name, i.Caption, i.GroupIndex);
                item->SetShortCut(i.ShortCut);
                item->SetAutoCheck(i.AutoCheck);
                item->SetChecked(i.Checked);
                item->SetEnabled(i.Enabled);
            }
        }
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
    client->setAutoFillBackground(true);
    const TFont windowFont = ToFont(font);
    client->setFont(ToQFont(windowFont));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const TControlLooks& d : looks) {
        auto control = MakeControl(d, client);
        QWidget* widget = control->Widget();
        widget->setGeometry(d.Left, d.Top, d.Width, d.Height);
        control->SetFont(d.Font ? ToFont(*d.Font) : windowFont);
        if (d.HandCursor) widget->setCursor(Qt::PointingHandCursor);
        // What the control is for, for assistive technology.
        widget->setAccessibleDescription(QString::fromUtf8(d.Role));
        if (d.AccessibleName) widget->setAccessibleName(QString::fromUtf8(d.AccessibleName));
        if (d.Default) form->defaultButton = static_cast<QPushButton*>(widget);
        if (d.TabOrder >= 0)
            tabOrder.emplace_back(d.TabOrder, widget);
        else
            widget->setFocusPolicy(Qt::NoFocus);
        widget->setVisible(d.Visible);
        widget->setEnabled(d.Enabled);
        controls.push_back(std::move(control));
    }
    // Buttons, edit boxes and radio buttons stay above every picture.
    for (const auto& control : controls)
        if (!dynamic_cast<TImage*>(control.get())) control->Widget()->raise();
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    // The window takes its size now, so it can be placed before it is shown.
    layout->activate();
}

TForm::~TForm() {
    overlays.clear();
    panes.clear();
    controls.clear();
    delete window;
}

TPane* TForm::AddPane(std::string name, int width) {
    auto* widget = new QWidget(window);
    widget->setFixedSize(width, client->height());
    widget->hide();
    row->addWidget(widget);
    return panes.emplace_back(std::make_unique<TPane>(std::move(name), widget)).get();
}

TControl* TForm::FindControl(std::string_view name) const {
    for (const auto& control : controls)
        if (control->Name == name) return control.get();
    return nullptr;
}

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

void TForm::Close() {
    window->close();
}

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
    if (tabAfter) QWidget::setTabOrder(tabAfter->Widget(), overlay->Widget());
    overlays.push_back(std::move(overlay));
}
