// Thousands of random player actions on the real window, always the same sequence: presses
// anywhere with every mouse button, double clicks, drags off a layer, clicks on every control
// of every screen, names typed, saves (some on a failing disk) and loads, quitting and starting
// again. After each action the game and the window must be in a state the game can reach.
#include "WindowFixture.h"
#include "app/TOptions.h"
#include "game/ColourSteps.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/Lines.h"
#include "game/Rules.h"
#include "game/THra.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/FileWriter.h"

#include <QDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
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

// Visible and enabled of one control.
struct Shown {
    bool Visible;
    bool Enabled;
    bool operator==(const Shown&) const = default;
};

constexpr int Keep = -1;

// What a command does to one control: 1 shown or enabled, 0 hidden or disabled, Keep.
struct Change {
    const char* Control;
    int Visible;
    int Enabled;
};

// The screens as the window's state table gives them, command by command. The settings
// panel, a picture without a handler, is only shown and hidden by the steps of Options and
// Exit; whether it takes presses does not matter.
const Change AfterStart[] = {
    {"Image1", 1, 1},    {"Image2", 1, 1},     {"Image3", 1, 1},    {"Image4", 1, 1},
    {"Image5", 1, Keep}, {"Image7", 0, 0},     {"Image8", 1, Keep}, {"Image9", 1, Keep},
    {"Start", Keep, 0},  {"Options", Keep, 0}, {"Edit1", 0, 0},     {"Edit2", 0, 0},
};
const Change AfterOptions[] = {
    {"Image5", 0, Keep}, {"Image6", 1, Keep}, {"Image8", 0, Keep},    {"Image9", 0, Keep},
    {"Start", Keep, 0},  {"Quit", Keep, 0},   {"Options", Keep, 0},   {"Edit1", 0, 0},
    {"Edit2", 0, 0},     {"Exit", 1, 1},      {"Button1", 1, 1},      {"Button2", 1, 1},
    {"Button3", 1, 1},   {"Button4", 1, 1},   {"RadioButton1", 1, 1}, {"RadioButton2", 1, 1},
};
const Change AfterExit[] = {
    {"Image5", 1, Keep}, {"Image6", 0, Keep},    {"Image8", 1, Keep},    {"Start", 1, 1},
    {"Quit", 1, 1},      {"Options", Keep, 1},   {"Edit1", 1, 1},        {"Edit2", 1, 1},
    {"Exit", 0, 0},      {"Button1", 0, 0},      {"Button2", 0, 0},      {"Button3", 0, 0},
    {"Button4", 0, 0},   {"RadioButton1", 0, 0}, {"RadioButton2", 0, 0},
};
// A result brings Start and Options back and takes the side panel away; a win also stops
// the layers from taking presses.
const Change AfterResult[] = {{"Start", Keep, 1}, {"Options", Keep, 1}, {"Image9", 0, Keep}};
const Change AfterWin[] = {
    {"Image1", Keep, 0}, {"Image2", Keep, 0}, {"Image3", Keep, 0}, {"Image4", Keep, 0}};
const Change AfterLoad[] = {{"Image9", 1, Keep}, {"Edit1", 0, Keep}, {"Edit2", 0, Keep}};

// The position a Save wrote.
struct SavedPosition {
    CellStates Cells;
    int Player1Color, Player2Color, Turn;
};

// A disk fault for one step of a save.
struct DiskFault {
    const char* Description;
    bool OnWrite;
    const char* File;
};

const DiskFault DiskFaults[] = {
    {"disk full half-way through options.txt", true, "options.txt"},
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

// A cell's picture with a piece drawn over it.
QImage Over(const TBitmap& beneath, const TBitmap* piece) {
    TCanvas cell(40, 40);
    cell.Draw(0, 0, beneath);
    if (piece) cell.Draw(0, 0, *piece);
    return cell.Image();
}

class MonkeyTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        real = FileOperations();
        Reset();
    }

    void TearDown() override {
        FileOperations() = real;
        WindowFixture::TearDown();
    }

    // The program run once more in the same folder, after Quit.
    void StartAgain() {
        TearDown();
        // Like the board, the swatches of a run are never freed by the program.
        delete Swatch1;
        delete Swatch2;
        Swatch1 = Swatch2 = nullptr;
        CreateWindow();
        Reset();
    }

    // What a fresh run of the program shows; the saved files stay in the folder.
    void Reset() {
        screen.clear();
        for (const auto& control : Form1->Controls())
            screen[control->Name] = {control->Visible(), control->Enabled()};
        status.reset();
        statusPicture = StatusShowing(status);
        names = {"", ""};
        finished = 0;
        colours = {0, 1};
        helpOn = false;
        boardDrawn = false;
        pictures.clear();
    }

    int Below(int n) { return static_cast<int>(dice() % static_cast<std::uint32_t>(n)); }

    Qt::MouseButton AnyButton() {
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        return buttons[Below(3)];
    }

    // A point of the control that lies in the window (two pictures reach past its edge).
    QPoint Inside(const TControl& control) {
        const int right = std::min(control.Left() + control.Width(), Form1->ClientWidth());
        const int bottom = std::min(control.Top() + control.Height(), Form1->ClientHeight());
        return {control.Left() + Below(right - control.Left()),
                control.Top() + Below(bottom - control.Top())};
    }

    Action NextAction() {
        Action a;
        const int roll = Below(100);
        if (roll < 50) {
            // A press on a layer's square, whether the layer is there or not.
            a.At = Inside(*LayerImages[Below(4)]);
            a.Button = AnyButton();
            a.Twice = Below(10) == 0;
        } else if (roll < 60) {
            a.At = QPoint(Below(Form1->ClientWidth()), Below(Form1->ClientHeight()));
            a.Button = AnyButton();
            a.Twice = Below(10) == 0;
        } else if (roll < 88) {
            // Mostly what the screen shows, sometimes where a hidden control would be.
            std::vector<TControl*> shown;
            for (const auto& control : Form1->Controls())
                if (Below(4) == 0 || screen.at(control->Name).Visible)
                    shown.push_back(control.get());
            a.At = Inside(*shown[Below(int(shown.size()))]);
            a.Twice = Below(20) == 0;
        } else if (roll < 93) {
            a.Kind = ActionKind::Drag;
            TImage* layer = LayerImages[Below(4)];
            a.At = Inside(*layer);
            do {
                a.SecondAt = QPoint(Below(Form1->ClientWidth()), Below(Form1->ClientHeight()));
            } while (Contains(*layer, a.SecondAt));
            a.SecondButton = Below(2) ? Qt::RightButton : Qt::MiddleButton;
        } else if (roll < 97) {
            a.Kind = ActionKind::Type;
            a.At = Inside(Below(2) ? *Form1->Edit1 : *Form1->Edit2);
            a.Backspaces = Below(4);
            const char letters[] = "AaBbEeKkMmRrTtZz0123456789";
            for (int n = Below(12); n > 0; --n)
                a.Keys.push_back(letters[Below(sizeof letters - 1)]);
        } else {
            a.Kind = ActionKind::FailingSave;
            a.At = Inside(*Form1->Save);
            a.Fault = &DiskFaults[Below(int(std::size(DiskFaults)))];
        }
        // The name boxes' own menus and pasting are no part of the game.
        if (TControl* target = Receiver(a.At); dynamic_cast<TEdit*>(target))
            a.Button = Qt::LeftButton;
        // Quitting twice in one double click would press on a closed window.
        if (Receiver(a.At) == Form1->Quit) a.Twice = false;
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
    TControl* Receiver(QPoint p) const {
        TControl* picture = nullptr;
        for (const auto& control : Form1->Controls()) {
            if (!screen.at(control->Name).Visible || !Contains(*control, p)) continue;
            if (!dynamic_cast<TImage*>(control.get())) return control.get();
            picture = control.get();
        }
        return picture;
    }

    bool Takes(TControl* control) const { return control && screen.at(control->Name).Enabled; }

    void Apply(const Change* changes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Shown& shown = screen.at(changes[i].Control);
            if (changes[i].Visible != Keep) shown.Visible = changes[i].Visible;
            if (changes[i].Enabled != Keep) shown.Enabled = changes[i].Enabled;
        }
    }
    template <std::size_t N> void Apply(const Change (&changes)[N]) { Apply(changes, N); }

    int LayerOf(TControl* control) const {
        for (int k = 0; k < 4; ++k)
            if (control == LayerImages[k]) return k;
        return -1;
    }

    const QImage& Picture(const TBitmap& beneath, const TBitmap* piece) {
        auto [at, added] = pictures.try_emplace({&beneath, piece});
        if (added) at->second = Over(beneath, piece);
        return at->second;
    }

    const TBitmap* PieceOf(int player) const {
        return PiecePictures[player == 1 ? colours.first : colours.second];
    }

    void Play(const Action& a) {
        // The actions' points are in the client area, below the menu bar.
        QWindow* window = Form1->Window()->windowHandle();
        const QPoint client = Form1->Widget()->mapTo(Form1->Window(), QPoint(0, 0));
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
            if (TControl* box = Receiver(a.At); Takes(box)) {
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
            FileOperations() = real;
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
        const TFileOperations ops = real;
        const std::string file = fault.File;
        if (fault.OnWrite)
            FileOperations().Write = [ops, file](const std::string& name,
                                                 const std::string& bytes) {
                if (name == file || name.rfind(file, 0) != 0) return ops.Write(name, bytes);
                ops.Write(name, bytes.substr(0, bytes.size() / 2));
                return std::string("No space left on device");
            };
        else
            FileOperations().Rename = [ops, file](const std::string& from, const std::string& to) {
                return to == file ? std::string("Permission denied") : ops.Rename(from, to);
            };
    }

    // The status line as it must look with this text, or blank before any.
    QImage StatusShowing(const std::optional<std::pair<std::string, int>>& text) const {
        TCanvas line(Form1->Image5->Width(), Form1->Image5->Height());
        if (text) {
            line.Font = Form1->Image5->Canvas()->Font;
            line.FillRect(Form1->Image5->ClientRect());
            line.TextOut(text->second, 50, text->first);
        }
        return line.Image();
    }

    void SetStatus(const std::string& text, int x = 70) {
        status = std::pair(text, x);
        statusPicture = StatusShowing(status);
    }

    const std::string& NameOf(int player) const { return player == 1 ? names.first : names.second; }

    // One press reaching the handler of a layer at (x, y) of its picture: the turn advances
    // and an empty cell takes that player's piece, a taken one undoes the advance; then the
    // hints and the result.
    void ExpectPress(const WindowSnapshot& before, int layer, int x, int y, CellStates& cells,
                     int& turn) {
        ++counts["presses"];
        const int cell = 16 * layer + (y / 40) * 4 + x / 40;
        const int mover = (before.Game.Turn + 1) % 2 == 1 ? 1 : -1;
        const bool claimed = before.Cells[cell] == 0;
        if (claimed) {
            cells[cell] = mover;
            turn = (before.Game.Turn + 1) % 2;
            ++counts["moves"];
            if (finished == 0) SetStatus(NameOf(-mover) + " is on the turn.");
        }

        const int line = FirstCompleteLine(cells);
        const bool full = std::count(cells.begin(), cells.end(), 0) == 0;
        if (line >= 0) {
            const int owner = cells[Lines[line].Cells[0]];
            SetStatus(NameOf(owner) + " is the winner.");
            Apply(AfterWin);
            // The line is painted in the colour of the player the turn names.
            for (int k : Lines[line].Cells)
                EXPECT_EQ(CellImage(k / 16, k % 16),
                          Picture(*HighlightPicture, PieceOf(turn == 1 ? 1 : -1)))
                    << "cell " << k << " of the winning line";
            ++counts["wins"];
        } else if (full) {
            SetStatus(" Drawn ", 170);
            ++counts["draws"];
        }
        if (line >= 0 || full) {
            finished = 1;
            Apply(AfterResult);
        }

        if (claimed && line < 0) {
            const QImage shown = CellImage(layer, cell % 16);
            EXPECT_TRUE(shown == Picture(*EmptyPicture, PieceOf(mover)) ||
                        shown == Picture(*HintPicture, PieceOf(mover)))
                << "the claimed cell " << cell << " does not show its piece";
        }
        EXPECT_EQ(GameState.HintsShown, 0);
        if (helpOn) ExpectHintMarks(cells);
        if (before.Game.HintsShown == 1 && !helpOn)
            for (int k = 0; k < 64; ++k) {
                if (cells[k] != 0) continue;
                EXPECT_EQ(CellImage(k / 16, k % 16), Picture(*EmptyPicture, nullptr))
                    << "a hint mark survived on cell " << k;
            }
    }

    void ExpectHintMarks(const CellStates& cells) {
        const std::uint64_t marks = CompletionCells(cells);
        for (int k = 0; k < 64; ++k) {
            if (!(marks & CellBit(k))) continue;
            EXPECT_EQ(CellImage(k / 16, k % 16), Picture(*HintPicture, nullptr))
                << "cell " << k << " completes a line but carries no hint mark";
        }
    }

    std::set<std::string> FilesBesidesPictures() const {
        std::set<std::string> names;
        for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
            if (!name.endsWith(".bmp")) names.insert(name.toStdString());
        return names;
    }

    // A left click on a control that takes it: the command's effect on the model. Returns
    // whether the command may change the game or the window at all.
    bool ExpectCommand(TControl* control, CellStates& cells, int& turn) {
        const std::string& name = control->Name;
        if (dynamic_cast<TImage*>(control) || dynamic_cast<TEdit*>(control)) return false;
        ++counts[name + " clicked"];
        if (name == "Start") {
            names = {Form1->Edit1->Text(), Form1->Edit2->Text()};
            cells.fill(0);
            turn = 0;
            finished = 0;
            boardDrawn = true;
            SetStatus(names.first + " is on the turn.");
            Apply(AfterStart);
        } else if (name == "Options") {
            names = {Form1->Edit1->Text(), Form1->Edit2->Text()};
            Apply(AfterOptions);
        } else if (name == "Exit") {
            Apply(AfterExit);
        } else if (name == "Button1" || name == "Button2") {
            colours.first = name == "Button1" ? ColourUp(colours.first, colours.second)
                                              : ColourDown(colours.first, colours.second);
        } else if (name == "Button3" || name == "Button4") {
            colours.second = name == "Button3" ? ColourUp(colours.second, colours.first)
                                               : ColourDown(colours.second, colours.first);
        } else if (name == "Load" && saved) {
            cells = saved->Cells;
            turn = saved->Turn;
            colours = {saved->Player1Color, saved->Player2Color};
            names = {Form1->Edit1->Text(), Form1->Edit2->Text()};
            boardDrawn = true;
            Apply(AfterLoad);
        } else {
            // Save writes files only, Load without a saved game does nothing, and whether a
            // press on a radio button lands on its circle or label is the toolkit's business:
            // Check sees afterwards whether it selected the button.
            return name == "Button5" || name == "Quit";
        }
        return true;
    }

    // What one action must do: the cells and the turn after it, whether it may change
    // anything at all, and the commands whose handlers it reaches.
    struct Expected {
        CellStates Cells;
        int Turn;
        bool AnyChange = false;
        std::vector<std::string> Commands;

        bool Ran(const char* name) const {
            return std::find(Commands.begin(), Commands.end(), name) != Commands.end();
        }
    };

    // Works out, from the screen before the action, what it must have done; updates the
    // model on the way.
    Expected Predict(const Action& a, TControl* target, const WindowSnapshot& before) {
        Expected e{before.Cells, before.Game.Turn, false, {}};
        if (a.Kind == ActionKind::Type) return e; // typing changes the boxes only
        if (const int layer = LayerOf(target); layer >= 0) {
            // While the settings screen is open, a press on a layer changes nothing.
            if (Takes(target) && !Form1->Image6->Visible()) {
                ExpectPress(before, layer, a.At.x() - target->Left(), a.At.y() - target->Top(),
                            e.Cells, e.Turn);
                e.AnyChange = true;
            }
        } else if (a.Button == Qt::LeftButton && a.Kind != ActionKind::Drag) {
            // A double click is two clicks; the second finds the screen the first left.
            for (int click = 0; click < (a.Twice ? 2 : 1); ++click) {
                TControl* control = click == 0 ? target : Receiver(a.At);
                if (!Takes(control)) continue;
                e.AnyChange = ExpectCommand(control, e.Cells, e.Turn) || e.AnyChange;
                e.Commands.push_back(control->Name);
            }
        }
        return e;
    }

    // A save writes both files as the game stands; one on a failing disk is reported and
    // leaves the previous pair as it was. Neither leaves other files behind.
    void ExpectSaved(const Action& a, const Expected& e,
                     const std::pair<std::string, std::string>& previous) {
        if (a.Kind == ActionKind::FailingSave) {
            ASSERT_TRUE(e.Ran("Save"));
            ASSERT_EQ(errors.size(), 1u) << "the failed save was not reported";
            EXPECT_NE(errors[0].find(a.Fault->File), std::string::npos) << errors[0];
            errors.clear();
            EXPECT_EQ(std::pair(folder.Read("options.txt"), folder.Read("abc.txt")), previous)
                << "the failed save touched the saved pair";
        } else if (e.Ran("Save")) {
            std::string abc;
            for (int state : e.Cells) abc += state == -1 ? '2' : char('0' + state);
            EXPECT_EQ(folder.Read("options.txt"), std::to_string(colours.first) +
                                                      std::to_string(colours.second) +
                                                      std::to_string(e.Turn));
            EXPECT_EQ(folder.Read("abc.txt"), abc);
            saved = SavedPosition{e.Cells, colours.first, colours.second, e.Turn};
        }
        const std::set<std::string> present = FilesBesidesPictures();
        EXPECT_TRUE(present.empty() || present == (std::set<std::string>{"abc.txt", "options.txt"}))
            << "a save left a file behind";
    }

    // The board's pictures after the commands that repaint it.
    void ExpectRepainted(const Expected& e) {
        if (e.Ran("Button5")) {
            EXPECT_EQ(GameState.HintsShown, 1);
            ExpectHintMarks(e.Cells);
        }
        if (e.Ran("Load") && saved)
            for (int k = 0; k < 64; ++k) {
                const TBitmap* piece = e.Cells[k] == 0 ? nullptr : PieceOf(e.Cells[k]);
                EXPECT_EQ(CellImage(k / 16, k % 16), Picture(*EmptyPicture, piece))
                    << "loaded cell " << k;
            }
        if (e.Ran("Start"))
            for (int k = 0; k < 64; ++k) {
                EXPECT_EQ(CellImage(k / 16, k % 16), Picture(*EmptyPicture, nullptr))
                    << "cell " << k << " of a new game";
            }
    }

    void Check(const Action& a) {
        const WindowSnapshot before = TakeSnapshot();
        TControl* target = Receiver(a.At);
        ASSERT_EQ(Form1->Widget()->childAt(a.At), target ? target->Widget() : nullptr)
            << "the press reaches another control";
        const auto files = std::pair(folder.Read("options.txt"), folder.Read("abc.txt"));
        const bool helpWasOn = Form1->RadioButton2->Checked();

        Play(a);
        ++counts["events"];

        Expected e = Predict(a, target, before);
        // Selecting the selected radio button changes nothing; selecting the other one
        // switches the help and asks for the hints.
        if (Form1->RadioButton2->Checked() != helpWasOn) {
            helpOn = !helpWasOn;
            e.AnyChange = true;
            EXPECT_EQ(GameState.HintsShown, helpOn ? 1 : 0);
            ++counts[helpOn ? "help switched on" : "help switched off"];
        }
        if (e.Ran("Quit")) {
            EXPECT_FALSE(Form1->Widget()->isVisible()) << "Quit left the window open";
            EXPECT_TRUE(errors.empty());
            StartAgain();
            return;
        }
        ExpectSaved(a, e, files);
        EXPECT_TRUE(errors.empty()) << "unexpected error box: " << errors.front();

        if (!e.AnyChange) {
            const std::vector<std::string> changed = Differences(before, TakeSnapshot());
            EXPECT_TRUE(changed.empty()) << "changed without a command: " << changed.front();
        }
        EXPECT_EQ(Board->States(), e.Cells);
        EXPECT_EQ(GameState.Turn, e.Turn);
        ExpectRepainted(e);
        ExpectInvariants();
    }

    // What must hold after every action.
    void ExpectInvariants() {
        for (const auto& control : Form1->Controls())
            EXPECT_EQ((Shown{control->Visible(), control->Enabled()}), screen.at(control->Name))
                << control->Name << " is not as its screen has it";

        const CellStates states = Board->States();
        int balance = 0;
        for (int k = 0; k < 64; ++k) {
            EXPECT_TRUE(states[k] >= -1 && states[k] <= 1)
                << "cell " << k << " holds " << states[k];
            balance += states[k];
        }
        // Player 1 moves first: the turn names who moved last.
        EXPECT_EQ(balance, GameState.Turn) << "the pieces do not add up to the turn";
        EXPECT_EQ(GameState.Finished, finished);
        EXPECT_EQ(std::pair(GameState.Player1Color, GameState.Player2Color), colours);
        EXPECT_NE(colours.first, colours.second);
        EXPECT_EQ(GameState.HelpOn, helpOn ? 1 : 0);
        EXPECT_EQ(Form1->RadioButton2->Checked(), helpOn);
        EXPECT_NE(Form1->RadioButton1->Checked(), Form1->RadioButton2->Checked());
        EXPECT_EQ(std::pair(Player1Name, Player2Name), names);
        EXPECT_LE(Form1->Edit1->Text().size(), 8u);
        EXPECT_LE(Form1->Edit2->Text().size(), 8u);
        EXPECT_TRUE(Form1->Image5->Canvas()->Image() == statusPicture)
            << "the status line does not read \"" << (status ? status->first : "") << '"';

        const QImage blank = TCanvas(40, 40).Image();
        for (int k = 0; k < 64; ++k) {
            if (states[k] != 0) continue;
            const QImage shown = CellImage(k / 16, k % 16);
            if (boardDrawn)
                EXPECT_TRUE(shown == Picture(*EmptyPicture, nullptr) ||
                            shown == Picture(*HintPicture, nullptr))
                    << "empty cell " << k << " shows something else";
            else
                EXPECT_EQ(shown, blank) << "cell " << k << " drawn before any game";
        }
    }

    std::mt19937 dice{Seed};
    TFileOperations real;
    std::map<std::string, Shown> screen;
    std::optional<std::pair<std::string, int>> status;
    QImage statusPicture;
    std::pair<std::string, std::string> names;
    int finished = 0;
    std::pair<int, int> colours;
    bool helpOn = false;
    bool boardDrawn = false;
    std::optional<SavedPosition> saved;
    std::map<std::pair<const TBitmap*, const TBitmap*>, QImage> pictures;
    std::map<std::string, int> counts;
};

} // namespace

// Whatever the player does, in any order, nothing crashes, no error box appears except for a
// save on a failing disk, and the cells, the turn, the status line, the layers and every
// control of the screens stay as the game's rules and screens have them; a loaded game is the
// one last saved.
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
