// SPDX-License-Identifier: GPL-3.0-or-later
// Every translated text of the window fits where it stands, as the English does: the
// captions of the buttons and radio buttons, the names in the name boxes, and the texts drawn
// on the status line, the settings panel and the side panel, with the default names and with
// names of eight "W". Where the English itself runs over, the translation may too.
#include "WindowFixture.h"
#include "app/Controller.h"
#include "vcl/Canvas.h"
#include "vcl/Languages.h"
#include "vcl/Translate.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWidget>
#include <map>

namespace {

// A text and whether it fits its place.
using Fits = std::map<std::string, bool>;

// Whether the caption's width and its height fit the space the style leaves for it in the
// control.
std::pair<bool, bool> CaptionFits(QWidget* widget, const QString& caption) {
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = caption;
    const bool radio = qobject_cast<QRadioButton*>(widget);
    const QRect room = widget->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, widget);
    const QFontMetrics metrics(widget->font());
    QString shown = caption;
    shown.remove('&');
    return {metrics.horizontalAdvance(shown) <= room.width(), metrics.height() <= room.height()};
}

// What a name box shows of a name: the box less its frame and the line edit's margins.
bool NameFits(QLineEdit* box, const QString& name) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    const int room = box->width() - 2 * frame - margins.left() - margins.right() - 4;
    return QFontMetrics(box->font()).horizontalAdvance(name) <= room;
}

// A text drawn at `left` in the font fits when it ends by `right`.
bool DrawnFits(const TFont& font, int left, const std::string& text, int right) {
    TCanvas canvas(1, 1);
    canvas.Font = font;
    return left + canvas.TextWidth(text) <= right;
}

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class TranslationFit : public WindowFixture {
protected:
    void TearDown() override {
        UseLanguage("");
        WindowFixture::TearDown();
    }

    // Every text of the window in the language now chosen, with those names, and whether it
    // fits.
    static Fits TextsWith(const std::array<std::string, 2>& names) {
        Fits fits;
        for (const auto& control : MainWindow->Controls()) {
            QWidget* widget = control->Widget();
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                const auto [width, height] = CaptionFits(widget, button->text());
                fits[control->Name + " caption width"] = width;
                fits[control->Name + " caption height"] = height;
            }
        }
        fits["name box 1"] = NameFits(static_cast<QLineEdit*>(MainWindow->NameBox1->Widget()),
                                      QString::fromStdString(names[0]));
        fits["name box 2"] = NameFits(static_cast<QLineEdit*>(MainWindow->NameBox2->Widget()),
                                      QString::fromStdString(names[1]));
        // The status line, 337 pixels wide.
        const TFont status{"Arial", clBlack, 28};
        for (std::size_t k = 0; k < names.size(); ++k) {
            const std::string player = " of player " + std::to_string(k + 1);
            fits["on the turn" + player] = DrawnFits(
                status, 70, Substituted(Translate("TMainWindow", "%1 is on the turn."), {names[k]}),
                337);
            fits["winner" + player] = DrawnFits(
                status, 70, Substituted(Translate("TMainWindow", "%1 is the winner."), {names[k]}),
                337);
            // The messages of a game over the network.
            for (const char* message : {"%1 resigned.", "Waiting for %1.", "%1 declined."})
                fits[message + player] = DrawnFits(
                    status, 70, Substituted(Translate("TMainWindow", message), {names[k]}), 337);
            // The side panel's names, before the swatches at 110.
            fits["side panel" + player] =
                DrawnFits({"Copperplate Gothic Light", clBlack, 15}, 20, names[k], 110);
        }
        fits["drawn"] = DrawnFits(status, 170, Translate("TMainWindow", " Drawn "), 337);
        for (const char* message : {"Draw agreed.", "Connection lost."})
            fits[message] = DrawnFits(status, 70, Translate("TMainWindow", message), 337);
        // The settings panel, 533 pixels wide: its title, the help switch's words before the
        // radio buttons at 323, the names in their frame, the first before the second's 300.
        fits["settings title"] =
            DrawnFits({"Arial", clBlack, 40}, 145, Translate("TMainWindow", "Game settings"), 533);
        fits["help switch words"] =
            DrawnFits({"Copperplate Gothic Light", clBlack, 25}, 80,
                      WithoutTrailingBlanks(Translate("TMainWindow", "The computer help ")), 323);
        fits["settings name 1"] = DrawnFits({"Comic Sans MS", clBlack, 25}, 135, names[0], 300);
        fits["settings name 2"] = DrawnFits({"Comic Sans MS", clBlack, 25}, 300, names[1], 420);
        return fits;
    }

    static std::array<std::string, 2> DefaultNames() {
        return {Translate("TMainWindow", DefaultNameTexts[0]),
                Translate("TMainWindow", DefaultNameTexts[1])};
    }
};

} // namespace

TEST_F(TranslationFit, EveryTextFitsWhereTheEnglishDoes) {
    const std::array<std::string, 2> wide{"WWWWWWWW", "WWWWWWWW"};
    const Fits english = TextsWith(DefaultNames()), englishWide = TextsWith(wide);
    // The described window's texts, with the default names, fit but for the height of the
    // small buttons' captions.
    for (const auto& [text, fits] : english)
        EXPECT_TRUE(fits || text.ends_with("caption height")) << text;
    std::vector<std::string> cut;
    for (std::size_t k = 1; k < MainWindow->LanguageItems.size(); ++k) {
        MainWindow->LanguageItems[k]->Click();
        for (const auto& [names, reference] :
             {std::pair{DefaultNames(), english}, std::pair{wide, englishWide}}) {
            const Fits translated = TextsWith(names);
            ASSERT_EQ(translated.size(), reference.size());
            for (const auto& [text, fits] : reference)
                if (fits && !translated.at(text))
                    cut.push_back(MainWindow->LanguageItems[k]->Caption() + ", " + names[0] + ": " +
                                  text);
        }
    }
    EXPECT_EQ(cut, std::vector<std::string>{});
}
