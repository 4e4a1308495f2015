// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis as the controller keeps it: the verdicts from the prospects before and after
// each move; the analysis asked for at every change and stopped when nobody wants it; the
// suggested move until the next press; browsing the game while the computer waits.
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>

namespace {

using enum Prospect;

// Every pair of prospects, before and after the move.
TEST(Verdict, FollowsTheMoversProspectBeforeAndAfter) {
    struct Case {
        Prospect Before, After;
        Verdict Expected;
    };
    const Case cases[] = {
        {Win, Win, Verdict::KeptTheWin},      {Win, NoWin, Verdict::LetTheWinGo},
        {NoWin, Win, Verdict::FoundTheWin},   {NoWin, NoWin, Verdict::NoWin},
        {Unknown, Win, Verdict::Unknown},     {Unknown, NoWin, Verdict::Unknown},
        {Win, Unknown, Verdict::Unknown},     {NoWin, Unknown, Verdict::Unknown},
        {Unknown, Unknown, Verdict::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Before) * 3 + static_cast<int>(c.After));
        EXPECT_EQ(VerdictOf(c.Before, c.After), c.Expected);
    }
}

// The prospect before a move is the one proved for its mover after the move before; a move
// that wins shows that its mover had the win, whatever was proved before it.
TEST(Verdict, ChainsTheMovesProspects) {
    // Player 1 wins at the start and keeps it; player 2 then cannot win, and player 1 lets
    // the win go, which hands player 2 a win that it keeps; the last move is not proved.
    const std::vector<MoveProspects> after = {
        {Win, NoWin}, {NoWin, Win}, {NoWin, Win}, {Win, NoWin}, {Unknown, Unknown}};
    EXPECT_EQ(Verdicts(Win, after),
              (std::vector<Verdict>{Verdict::KeptTheWin, Verdict::NoWin, Verdict::LetTheWinGo,
                                    Verdict::KeptTheWin, Verdict::Unknown}));
    // Nothing proved at the start, but the first move wins.
    EXPECT_EQ(Verdicts(Unknown, {{Win, NoWin}}), std::vector<Verdict>{Verdict::KeptTheWin});
    EXPECT_EQ(Verdicts(Unknown, {{NoWin, NoWin}}), std::vector<Verdict>{Verdict::Unknown});
    EXPECT_TRUE(Verdicts(Win, {}).empty());
}

// What the analysis was asked, and the means to answer.
struct ReviewControl {
    struct Question {
        std::vector<int> Moves;
        int Shown;
        bool WholeGame;
    };
    std::vector<Question> Asked;
    std::function<void(const Review&)> Pending;
    int Cancels = 0;
};

class HeldReviews : public ReviewSearch {
public:
    explicit HeldReviews(std::shared_ptr<ReviewControl> control) : control(std::move(control)) {}

    void Start(const CellStates&, Player, const std::vector<int>& moves, int shown, bool wholeGame,
               std::function<void(const Review&)> done) override {
        control->Asked.push_back({moves, shown, wholeGame});
        control->Pending = std::move(done);
    }
    void Cancel() override {
        ++control->Cancels;
        control->Pending = nullptr;
    }
    bool Busy() const override { return static_cast<bool>(control->Pending); }

private:
    std::shared_ptr<ReviewControl> control;
};

class Reviewing : public ::testing::Test {
protected:
    RecordingView view;
    Controller play{view, 7};
    std::shared_ptr<ReviewControl> reviews = std::make_shared<ReviewControl>();
    std::shared_ptr<SearchControl> search = std::make_shared<SearchControl>();

    void SetUp() override { play.UseReviews(std::make_unique<HeldReviews>(reviews)); }

    void Press(std::initializer_list<int> cells) {
        for (int cell : cells) play.Press(cell);
    }

    // The pending analysis answers with a review whose best move is this cell.
    void Answer(int best) {
        ASSERT_TRUE(reviews->Pending);
        Review review;
        review.Best = best;
        review.Moves.assign(reviews->Asked.back().WholeGame ? reviews->Asked.back().Moves.size()
                                                            : 0,
                            Verdict::Unknown);
        std::exchange(reviews->Pending, nullptr)(review);
    }
};

// Nothing is analysed until a move is suggested; the suggestion shows once the analysis has
// it, and the next press ends it; a taken cell's press too.
TEST_F(Reviewing, SuggestsUntilTheNextPress) {
    play.Start();
    Press({0, 1});
    EXPECT_TRUE(reviews->Asked.empty());
    play.Suggest();
    ASSERT_EQ(reviews->Asked.size(), 1u);
    EXPECT_FALSE(reviews->Asked[0].WholeGame);
    EXPECT_EQ(reviews->Asked[0].Shown, 2);
    EXPECT_EQ(play.Suggestion(), std::nullopt);
    Answer(5);
    EXPECT_EQ(play.Suggestion(), 5);
    play.Press(0);
    EXPECT_EQ(play.Suggestion(), std::nullopt);
    EXPECT_EQ(reviews->Asked.size(), 1u);
}

// While the analysis is shown every change starts it again, for the whole game; a review of
// a position no longer shown is dropped; leaving the game screen stops it.
TEST_F(Reviewing, StartsAgainAtEveryChange) {
    play.Start();
    Press({0, 1, 2});
    play.ShowAnalysis(true);
    ASSERT_EQ(reviews->Asked.size(), 1u);
    EXPECT_TRUE(reviews->Asked[0].WholeGame);
    EXPECT_EQ(reviews->Asked[0].Moves, (std::vector<int>{0, 1, 2}));
    auto late = reviews->Pending;
    play.Undo();
    ASSERT_EQ(reviews->Asked.size(), 2u);
    // The whole line stays, the position shown is after two of its moves.
    EXPECT_EQ(reviews->Asked[1].Moves, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(reviews->Asked[1].Shown, 2);
    late(Review{{}, Player::First, 3, 9});
    EXPECT_FALSE(play.ReviewIsCurrent());
    Answer(9);
    EXPECT_TRUE(play.ReviewIsCurrent());
    EXPECT_EQ(play.Suggestion(), 9);
    // Nothing changed: nothing is asked again.
    play.SetHelp(false);
    play.Resume();
    EXPECT_EQ(reviews->Asked.size(), 2u);
    const int cancels = reviews->Cancels;
    play.ShowAnalysis(false);
    EXPECT_GT(reviews->Cancels, cancels);
    EXPECT_FALSE(reviews->Pending);
}

// Against the computer, choosing a move of the list shows its position as Undo and Redo do,
// and the computer waits there, also where it is to move; a press on the board or Resume
// lets it play, and a press where the computer is to move places no piece.
TEST_F(Reviewing, TheComputerWaitsWhileAPersonBrowses) {
    play.UseSearch(std::make_unique<HeldSearch>(search), Player::Second, 1);
    play.ComputerPause = std::chrono::milliseconds(0);
    play.Start();
    play.Press(0);
    search->Answer(20);
    play.Press(1);
    search->Answer(21);
    ASSERT_EQ(play.History().Moves(), (std::vector<int>{0, 20, 1, 21}));
    play.ShowAnalysis(true);

    play.Browse(1);
    EXPECT_TRUE(play.Browsing());
    EXPECT_EQ(play.History().Moves(), std::vector<int>{0});
    EXPECT_EQ(play.CurrentGame().Cells()[20], 0);
    EXPECT_FALSE(play.ComputerThinking());
    play.Browse(3);
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{0, 20, 1}));
    EXPECT_FALSE(play.ComputerThinking());
    play.Resume();
    EXPECT_FALSE(play.Browsing());
    EXPECT_TRUE(play.ComputerThinking());
    search->Answer(22);

    play.Browse(1);
    play.Press(5);
    EXPECT_FALSE(play.Browsing());
    EXPECT_EQ(play.CurrentGame().Cells()[5], 0);
    EXPECT_TRUE(play.ComputerThinking());
    search->Answer(20);
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{0, 20}));
    // The line goes on with the moves taken back.
    EXPECT_EQ(play.History().Line(), (std::vector<int>{0, 20, 1, 22}));
}

} // namespace
