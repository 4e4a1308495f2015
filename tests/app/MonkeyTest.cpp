// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random player actions on the real window, always the same sequence: presses
// anywhere with every mouse button, double clicks, drags off a layer, clicks on every control
// of every screen, names typed, saves (some on a failing disk) and loads, quitting and starting
// again. Nothing may crash or raise an error box but a failed save; after every action the
// window shows one of its screens, the board holds a position play can reach and shows it,
// and Load gives back the position last saved.
#include "FailingDisk.h"
#include "WindowFixture.h"
#include "app/SwatchPainter.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

#include <QDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Seed = 20240611;
constexpr int Events = 4000;

// The position a Save wrote.
struct SavedPosition {
    CellStates Cells;
    int Player1Color, Player2Color, Turn;
    bool operator==(const SavedPosition&) const = default;
};

SavedPosition PositionOnScreen() {
    return {TheGame().Cells(), TheGame().Colour(Player::First), TheGame().Colour(Player::Second),
            TheGame().Turn()};
}

// A disk fault for one step of a save.
struct DiskFault {
    const char* Description;
    bool OnWrite;
    const char* File;
};

const DiskFault DiskFaults[] = {
    {"disk full writing options.txt", true, "options.txt"},
    {"abc.txt refused its rename", false, "abc.txt"},
    {"options.txt refused its rename", false, "options.txt"},
};

enum class ActionKind { Press, Drag, Type, FailingSave };

// One action of the player.
struct Action {
    ActionKind Kind = ActionKind::Press;
    QPoint At;
    Qt::MouseButton Button = Qt::LeftButton;
    bool Twice = false;
    // Drag: the second button pressed while the first is held, and where.
    Qt::MouseButton SecondButton = Qt::RightButton;
    QPoint SecondAt;
    // Type: how many characters are rubbed out before the keys are typed.
    int Backspaces = 0;
    std::string Keys;
    const DiskFault* Fault = nullptr;
};

const char* ButtonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

bool Contains(const TControl& control, QPoint p) {
    return p.x() >= control.Left() && p.x() < control.Left() + control.Width() &&
           p.y() >= control.Top() && p.y() < control.Top() + control.Height();
}

bool Shown(const TControl* control) {
    return control->Visible() && control->Enabled();
}

class MonkeyTest : public WindowFixture {
protected:
    void TearDown() override {
        SetCallHook(nullptr);
        WindowFixture::TearDown();
    }

    // The program run once more in the same folder, after Quit.
    void StartAgain() {
        TearDown();
        CreateWindow();
        drawn = false;
        // The new run's pictures may take the addresses of the old ones.
        pictures.clear();
    }

    int Below(int n) { return static_cast<int>(dice() % static_cast<std::uint32_t>(n)); }

    Qt::MouseButton AnyButton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[Below(3)];
    }

    // A point of the control that lies in the window (two pictures reach past its edge).
    QPoint Inside(const TControl& control) {
        const int right = std::min(control.Left() + control.Width(), MainWindow->ClientWidth());
        const int bottom = std::min(control.Top() + control.Height(), MainWindow->ClientHeight());
        return {control.Left() + Below(right - control.Left()),
                control.Top() + Below(bottom - control.Top())};
    }

    Action NextAction() {
        Action a;
        const int roll = Below(100);
        if (roll < 50) {
            // A press on a layer's square, whether the layer is there or not.
            a.At = Inside(*LayerImage(Below(4)));
            a.Button = AnyButton();
            a.Twice = Below(10) == 0;
        } else if (roll < 60) {
            a.At = QPoint(Below(MainWindow->ClientWidth()), Below(MainWindow->ClientHeight()));
            a.Button = AnyButton();
            a.Twice = Below(10) == 0;
        } else if (roll < 88) {
            // Mostly what the screen shows, sometimes where a hidden control would be.
            std::vector<TControl*> shown;
            for (const auto& control : MainWindow->Controls())
                if (Below(4) == 0 || control->Visible()) shown.push_back(control.get());
            a.At = Inside(*shown[Below(int(shown.size()))]);
            a.Twice = Below(20) == 0;
        } else if (roll < 93) {
            a.Kind = ActionKind::Drag;
            TImage* layer = LayerImage(Below(4));
            a.At = Inside(*layer);
            do {
                a.SecondAt =
                    QPoint(Below(MainWindow->ClientWidth()), Below(MainWindow->ClientHeight()));
            } while (Contains(*layer, a.SecondAt));
            a.SecondButton = Below(2) ? Qt::RightButton : Qt::MiddleButton;
        } else if (roll < 97) {
            a.Kind = ActionKind::Type;
            a.At = Inside(Below(2) ? *MainWindow->NameBox1 : *MainWindow->NameBox2);
            a.Backspaces = Below(4);
            const char letters[] = "AaBbEeKkMmRrTtZz0123456789";
            for (int n = Below(12); n > 0; --n)
                a.Keys.push_back(letters[Below(sizeof letters - 1)]);
        } else {
            a.Kind = ActionKind::FailingSave;
            a.At = Inside(*MainWindow->Save);
            a.Fault = &DiskFaults[Below(int(std::size(DiskFaults)))];
        }
        // The name boxes' own menus and pasting are no part of the game.
        if (TControl* target = Receiver(a.At); dynamic_cast<TEdit*>(target))
            a.Button = Qt::LeftButton;
        // Quitting twice in one double click would press on a closed window.
        if (Receiver(a.At) == MainWindow->Quit) a.Twice = false;
        return a;
    }

    std::string Describe(const Action& a) const {
        TControl* target = Receiver(a.At);
        std::string text = a.Kind == ActionKind::Drag   ? "drag from "
                           : a.Kind == ActionKind::Type ? "type \"" + a.Keys + "\" into "
                           : a.Kind == ActionKind::FailingSave
                               ? std::string(a.Fault->Description) + ", then click on "
                               : std::string(ButtonName(a.Button)) +
                                     (a.Twice ? " double click on " : " click on ");
        text += (target ? target->Name : "the window") + " at (" + std::to_string(a.At.x()) + ", " +
                std::to_string(a.At.y()) + ")";
        if (a.Kind == ActionKind::Drag)
            text += ", " + std::string(ButtonName(a.SecondButton)) + " press at (" +
                    std::to_string(a.SecondAt.x()) + ", " + std::to_string(a.SecondAt.y()) + ")";
        return text;
    }

    // The control a press at this point of the window reaches: buttons, boxes and radio
    // buttons lie above the pictures, and later pictures above earlier ones.
    static TControl* Receiver(QPoint p) {
        TControl* picture = nullptr;
        for (const auto& control : MainWindow->Controls()) {
            if (!control->Visible() || !Contains(*control, p)) continue;
            if (!dynamic_cast<TImage*>(control.get())) return control.get();
            picture = control.get();
        }
        return picture;
    }

    void Play(const Action& a) {
        // The actions' points are in the client area, below the menu bar.
        QWindow* window = MainWindow->Window()->windowHandle();
        const QPoint client = MainWindow->Widget()->mapTo(MainWindow->Window(), QPoint(0, 0));
        const QPoint at = a.At + client, secondAt = a.SecondAt + client;
        switch (a.Kind) {
        case ActionKind::Drag:
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::mousePress(window, a.SecondButton, {}, secondAt);
            QTest::mouseRelease(window, a.SecondButton, {}, secondAt);
            QTest::mouseRelease(window, Qt::LeftButton, {}, secondAt);
            break;
        case ActionKind::Type:
            // Into a name box that is there to type into.
            if (TControl* box = Receiver(a.At); box && Shown(box)) {
                QTest::mouseClick(window, Qt::LeftButton, {}, at);
                QTest::keyClick(box->Widget(), Qt::Key_End);
                for (int n = 0; n < a.Backspaces; ++n)
                    QTest::keyClick(box->Widget(), Qt::Key_Backspace);
                QTest::keyClicks(box->Widget(), QString::fromStdString(a.Keys));
            }
            break;
        case ActionKind::FailingSave:
            InjectFault(*a.Fault);
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            SetCallHook(nullptr);
            break;
        case ActionKind::Press:
            if (a.Twice)
                QTest::mouseDClick(window, a.Button, {}, at);
            else
                QTest::mouseClick(window, a.Button, {}, at);
            break;
        }
    }

    void InjectFault(const DiskFault& fault) {
        // The staged file of the save: its write, or its rename into place.
        const std::string staged = "." + std::string(fault.File) + ".*.new";
        SetCallHook(fault.OnWrite ? FailingCalls({{TCall::Write, staged, ENOSPC}})
                                  : FailingCalls({{TCall::RenameAt, staged, EACCES}}));
    }

    std::set<std::string> FilesBesidesPictures() const {
        std::set<std::string> names;
        for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
            if (!name.endsWith(".bmp")) names.insert(name.toStdString());
        return names;
    }

    void Check(const Action& a) {
        const WindowSnapshot before = TakeSnapshot();
        TControl* target = Receiver(a.At);
        ASSERT_EQ(MainWindow->Widget()->childAt(a.At), target ? target->Widget() : nullptr)
            << "the press reaches another control";
        const auto files = std::pair(folder.Read("options.txt"), folder.Read("abc.txt"));
        // A left click on a button that takes it runs its command.
        const bool clicked = a.Kind != ActionKind::Drag && a.Kind != ActionKind::Type &&
                             a.Button == Qt::LeftButton && target && Shown(target);
        const bool quits = clicked && target == MainWindow->Quit;
        const bool saves = clicked && target == MainWindow->Save;
        const bool loads = clicked && target == MainWindow->Load;

        Play(a);
        ++counts["events"];
        if (clicked) ++counts[target->Name + " clicked"];

        if (quits) {
            EXPECT_FALSE(MainWindow->Widget()->isVisible()) << "Quit left the window open";
            EXPECT_TRUE(errors.empty());
            StartAgain();
            return;
        }
        if (a.Kind == ActionKind::FailingSave) {
            // Before the first game Save waits: nothing is tried, nothing reported.
            ASSERT_EQ(errors.size(), saves ? 1u : 0u) << "the failed save was not reported";
            if (saves) {
                EXPECT_NE(errors[0].find(a.Fault->File), std::string::npos) << errors[0];
            }
            errors.clear();
            EXPECT_EQ(std::pair(folder.Read("options.txt"), folder.Read("abc.txt")), files)
                << "the failed save touched the saved pair";
        } else if (saves) {
            saved = PositionOnScreen();
        }
        ASSERT_TRUE(errors.empty()) << "unexpected error box: " << errors.front();
        const std::set<std::string> present = FilesBesidesPictures();
        EXPECT_TRUE(present.empty() || present == (std::set<std::string>{"abc.txt", "options.txt"}))
            << "a save left a file behind";
        if (loads && saved) {
            EXPECT_TRUE(PositionOnScreen() == *saved) << "Load did not give back the last save";
            ++counts["loads of a saved game"];
        }
        ExpectOneScreen();
        ExpectReachablePosition(before, a, target);
        ExpectBoardShown();
    }

    // The controls always show one of the three screens, never a mix.
    static void ExpectOneScreen() {
        TMainWindow& f = *MainWindow;
        const bool settings = f.SettingsPanel->Visible();
        for (TControl* control :
             std::initializer_list<TControl*>{f.Exit, f.Colour1Up, f.Colour1Down, f.Colour2Up,
                                              f.Colour2Down, f.HelpOff, f.HelpOn})
            EXPECT_EQ(Shown(control), settings) << control->Name << " and the settings panel";
        EXPECT_EQ(f.Quit->Enabled(), !settings) << "Quit on the settings screen or off it";
        EXPECT_EQ(f.Start->Enabled(), f.Options->Enabled()) << "Start and Options disagree";
        if (settings) {
            EXPECT_FALSE(f.Start->Enabled() || f.StatusLine->Visible() || f.NameBox1->Visible());
        }
        for (TControl* always : std::initializer_list<TControl*>{f.Load, f.HintButton})
            EXPECT_TRUE(Shown(always)) << always->Name;
        // Save waits for the first game, which takes the title banner away for good.
        EXPECT_TRUE(f.Save->Visible());
        EXPECT_EQ(f.Save->Enabled(), !f.TitleBanner->Visible()) << "Save with no game";
        // The layers come and go together, and the title banner goes with the first game.
        for (TImage* layer : {f.Layer1, f.Layer2, f.Layer3, f.Layer4}) {
            EXPECT_EQ(layer->Visible(), f.Layer1->Visible());
            EXPECT_EQ(layer->Enabled(), f.Layer1->Enabled());
        }
        EXPECT_NE(f.TitleBanner->Visible(), f.Layer1->Visible())
            << "title banner beside the layers";
        // A game in progress is not finished, and a finished game brings Start back.
        if (f.Layer1->Visible() && !settings && !f.Start->Enabled()) {
            EXPECT_FALSE(TheGame().Finished()) << "a game in progress is marked finished";
        }
        if (TheGame().Finished()) {
            EXPECT_TRUE(f.Start->Enabled() || settings);
        }
    }

    // Every position comes from play: each cell empty or one player's, player 1 moving first;
    // a press takes at most one empty cell for the player on turn, and layers stop taking
    // presses only once the game has a result.
    void ExpectReachablePosition(const WindowSnapshot& before, const Action& a,
                                 const TControl* target) {
        const CellStates states = TheGame().Cells();
        int balance = 0;
        for (int k = 0; k < CellCount; ++k) {
            EXPECT_TRUE(states[k] >= -1 && states[k] <= 1)
                << "cell " << k << " holds " << states[k];
            balance += states[k];
        }
        EXPECT_EQ(balance, TheGame().Turn()) << "the pieces do not add up to the turn";
        const bool onLayer =
            (a.Kind == ActionKind::Press || a.Kind == ActionKind::Drag) && LayerShown(target) >= 0;
        int changed = 0;
        for (int k = 0; k < CellCount; ++k) {
            if (states[k] == before.Cells[k] || !onLayer) continue;
            ++changed;
            EXPECT_EQ(before.Cells[k], 0) << "a press changed the taken cell " << k;
            // A double click's second press is the other player's.
            if (changed == 1) {
                EXPECT_EQ(states[k] + before.Cells[k], before.Game.Turn == 1 ? -1 : 1)
                    << "cell " << k << " went to the player not on turn";
            }
        }
        if (onLayer) {
            EXPECT_LE(changed, a.Twice || a.Kind == ActionKind::Drag ? 2 : 1)
                << "one press took several cells";
        }
        // Only a win stops the layers (and a Load keeps them as the win left them).
        if (MainWindow->Layer1->Visible() && !MainWindow->Layer1->Enabled()) {
            EXPECT_TRUE(TheGame().Finished()) << "the layers stopped without a result";
        }
        const int colour1 = TheGame().Colour(Player::First),
                  colour2 = TheGame().Colour(Player::Second);
        EXPECT_NE(colour1, colour2);
        EXPECT_TRUE(colour1 >= 0 && colour1 <= 9 && colour2 >= 0 && colour2 <= 9);
        EXPECT_EQ(TheGame().HelpOn(), MainWindow->HelpOn->Checked());
        EXPECT_NE(MainWindow->HelpOff->Checked(), MainWindow->HelpOn->Checked());
        EXPECT_LE(MainWindow->NameBox1->Text().size(), 8u);
        EXPECT_LE(MainWindow->NameBox2->Text().size(), 8u);
    }

    static int LayerShown(const TControl* control) {
        for (int k = 0; k < LayerCount; ++k)
            if (control == LayerImage(k)) return k;
        return -1;
    }

    // Each drawn cell shows what its state says: empty or marked as a hint, or a piece over
    // the empty cell, a hint mark or the highlight. Pieces keep the colour they were drawn
    // in when a colour is changed later, so any piece picture will do; mostly it is the
    // owner's current one.
    void ExpectBoardShown() {
        drawn = drawn || MainWindow->Layer1->Visible() || MainWindow->SidePanel->Visible();
        const CellStates states = TheGame().Cells();
        if (!drawn) {
            const QImage blank = TCanvas(CellPixels, CellPixels).Image();
            for (int k = 0; k < CellCount; ++k)
                EXPECT_EQ(CellImage(::LayerOf(k), PositionOf(k)), blank)
                    << "cell " << k << " drawn before any game";
            return;
        }
        for (int k = 0; k < CellCount; ++k) {
            const QImage shown = CellImage(::LayerOf(k), PositionOf(k));
            std::vector<const TBitmap*> pieces{PieceOf(states[k])};
            if (states[k] != 0)
                for (const auto& piece : Pictures().Pieces) pieces.push_back(piece.get());
            bool alike = false;
            for (const TBitmap* piece : pieces)
                for (const TBitmap* beneath :
                     {Pictures().Empty.get(), Pictures().Hint.get(), Pictures().Highlight.get()})
                    alike = alike || ((piece || beneath != Pictures().Highlight.get()) &&
                                      shown == Picture(piece, beneath));
            EXPECT_TRUE(alike) << "cell " << k << " does not show its state " << states[k];
        }
    }

    const QImage& Picture(const TBitmap* piece, const TBitmap* beneath) {
        auto [at, added] = pictures.try_emplace({piece, beneath});
        if (added) at->second = CellPicture(piece, beneath);
        return at->second;
    }

    std::mt19937 dice{Seed};
    std::optional<SavedPosition> saved;
    bool drawn = false;
    std::map<std::pair<const TBitmap*, const TBitmap*>, QImage> pictures;
    std::map<std::string, int> counts;
};

} // namespace

// Whatever the player does, in any order, nothing crashes, no error box appears except for a
// save on a failing disk, the window always shows one of its screens, the board holds and
// shows a position that play can reach, and a loaded game is the one last saved.
TEST_F(MonkeyTest, RandomActionsKeepTheGameAndTheWindowConsistent) {
    std::vector<std::string> recent;
    for (int event = 0; event < Events; ++event) {
        const Action action = NextAction();
        recent.push_back("#" + std::to_string(event) + " " + Describe(action));
        if (recent.size() > 12) recent.erase(recent.begin());
        Check(action);
        if (HasFailure()) {
            for (const std::string& line : recent) std::fprintf(stderr, "%s\n", line.c_str());
            break;
        }
    }
    std::string summary;
    for (const auto& [what, count] : counts) summary += what + " " + std::to_string(count) + ", ";
    std::printf("monkey: %s\n", summary.c_str());
    EXPECT_EQ(counts["events"], Events);
}
