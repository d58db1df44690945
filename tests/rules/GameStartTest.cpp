// Beginning games: which starts count a play and which record a loss, the deal each
// start takes, how the table is laid out, and the rebuilt game in progress.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "GameFixture.h"
#include "LogCapture.h"

namespace tripeaks::test {
namespace {

class GameStartTest : public GameFixture {};

// One row of the table: playing, moves and usedUndo are the state forced onto the old game before
// the start, while counted and lost are what that start must add to the play count and to the
// losses.
struct StartCase {
    const char* name;
    std::function<void(Game&)> start;
    bool playing;
    int moves;
    bool usedUndo;
    bool counted;
    bool lost;
};

TEST_F(GameStartTest, EachStartCountsPlaysAndLossesAsTheTableSays) {
    const auto win = [](Game& g) { g.NewWinGame(); };
    const auto random = [](Game& g) { g.NewRandom(); };
    const auto daily = [](Game& g) { g.NewWinGame(3); };
    const auto replay = [](Game& g) { g.Replay(); };
    const auto first = [](Game& g) { g.FirstGame(); };
    // A loss needs an old game that is still being played and was touched, by a move or by an undo
    // alone. Each lost game also counts as a play. Without a loss, a play is counted for a
    // winnable game after a win and for the first game, but not for a random game after a win.
    const StartCase cases[] = {
        {"random, untouched", random, true, 0, false, false, false},
        {"replay, untouched", replay, true, 0, false, false, false},
        {"daily, untouched", daily, true, 0, false, false, false},
        {"winnable, untouched", win, true, 0, false, false, false},
        {"winnable after a win", win, false, 7, false, true, false},
        {"random after a win", random, false, 7, false, false, false},
        {"first game, untouched", first, true, 0, false, true, false},
        {"random, one move", random, true, 1, false, true, true},
        {"replay, undo only", replay, true, 0, true, true, true},
        {"daily, moves", daily, true, 4, false, true, true},
        {"winnable, moves", win, true, 4, false, true, true},
        {"first game, moves", first, true, 2, false, true, true},
    };
    // A fixed layout makes a loss land in statistics[2], the one slot the rows compare.
    PinLayout(2);
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        deals.win = FakeDeals::Shuffled(11);
        // A fresh deal followed by the setters gives each row its own starting state, whatever the
        // row before left behind.
        game->NewWinGame();
        game->SetPlaying(c.playing);
        game->SetMoves(c.moves);
        data->SetIsUndo(c.usedUndo);
        // The counters are read after that setup, so a play or loss counted by the setup itself
        // does not enter the differences.
        const int plays = data->RealPlayCount();
        const int lost = data->statistics[2].GameLost();
        const int reported = analytics.losses;

        c.start(*game);

        EXPECT_EQ(data->RealPlayCount() - plays, c.counted ? 1 : 0);
        EXPECT_EQ(data->statistics[2].GameLost() - lost, c.lost ? 1 : 0);
        EXPECT_EQ(analytics.losses - reported, c.lost ? 1 : 0);
        EXPECT_EQ(game->Moves(), 0);
        EXPECT_FALSE(data->IsUndo());
    }
}

TEST_F(GameStartTest, ALossBreaksTheStreaksAndCountsTowardsTheRandomStreakOnlyInRandomMode) {
    PinLayout(1);
    game->NewWinGame();
    EnterPlay();
    data->statistics[1].SetCWS(4);
    data->statistics[1].SetAllCWS(6);
    // The mode decides what a loss does to the random streak, so it is set before the start that
    // records the loss. Here the streak goes from 1 to 2, while both winning streaks fall to 0.
    data->SetMode(DataManager::GameMode::Random);
    data->SetLostStreak(1);
    game->SetMoves(3);
    game->NewRandom();
    EXPECT_EQ(data->LostStreak(), 2);
    EXPECT_EQ(data->statistics[1].CWS(), 0);
    EXPECT_EQ(data->statistics[1].AllCWS(), 0);

    EnterPlay();
    // The same abandoned game in another mode does not leave the streak at 2 but sets it back to
    // 0.
    data->SetMode(DataManager::GameMode::Win);
    game->SetMoves(3);
    game->NewWinGame();
    EXPECT_EQ(data->LostStreak(), 0);
}

TEST_F(GameStartTest, ADamagedStoredLayoutIsPlayedAndCountedAsTripeaks) {
    Start(FakeDeals::Shuffled(4), 0);
    data->SaveGame(GameInProgress{0, 0.0f, 0, "", 0, 0});
    testsupport::LogCapture log;
    // Layouts run from 0 to 3, so 7 names none. The log is already being captured, whichever of
    // the next calls reports it.
    data->SetGameDifficult(7);
    game->DataGame();
    EnterPlay();
    // These are the Tripeaks numbers: 28 cards on the tableau, 23 in the stock and 1 on the waste
    // pile make 52.
    EXPECT_EQ(game->GH().Count(), 28);
    EXPECT_EQ(game->SH().MaxCount(), 23);
    Draw();
    // Slot 3 is watched as well because it would gain the loss if 7 were cut down to the highest
    // layout instead of falling back to 0.
    const int lost[] = {data->statistics[0].GameLost(), data->statistics[3].GameLost()};
    game->NewRandom();
    EXPECT_EQ(data->statistics[0].GameLost(), lost[0] + 1);
    EXPECT_EQ(data->statistics[3].GameLost(), lost[1]);
    EXPECT_TRUE(log.HasError("The stored GAMEDATA_DIFFICULT is out of range"));
}

TEST_F(GameStartTest, CountersAtTheTopOfTheIntRangeStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    Start(FakeDeals::Shuffled(5), 0);
    data->SetMode(DataManager::GameMode::Random);
    // Abandoning a random game after a move would raise both counters by one. From the largest int
    // that would be signed overflow, which is undefined, so both have to stay where they are.
    data->SetRealPlayCount(kTop);
    data->SetLostStreak(kTop);
    Draw();
    game->NewRandom();
    EXPECT_EQ(data->RealPlayCount(), kTop);
    EXPECT_EQ(data->LostStreak(), kTop);
}

// Each abandoned game is added to the streak before the next deal is chosen. The first start and
// the one at streak 1 ask for a plain random deal; at streak 2 the request becomes "new 3", with 3
// being the pinned layout.
TEST_F(GameStartTest, NewRandomAfterTwoAbandonedRandomGamesTakesTheNewSet) {
    PinLayout(3);
    data->SetMode(DataManager::GameMode::Random);
    game->NewRandom();
    EnterPlay();
    Draw();
    game->NewRandom();  // streak 1
    EnterPlay();
    Draw();
    game->NewRandom();  // streak 2: a winnable deal of the new set
    EXPECT_EQ(deals.asked, (std::vector<std::string>{"random", "random", "new 3"}));
    EXPECT_EQ(game->InitialBrand(), deals.newWin);

    // Abandoning a game of another mode ends the streak.
    EnterPlay();
    Draw();
    // The mode is changed while the old game is still on the table, so the loss is judged as a
    // daily one. The streak returns to 0 before the deal is chosen, and the request is a plain
    // random one again.
    data->SetMode(DataManager::GameMode::Daily);
    game->NewRandom();
    EXPECT_EQ(data->LostStreak(), 0);
    EXPECT_EQ(deals.asked.back(), "random");
}

TEST_F(GameStartTest, ADealIsLaidOutInTableauStockWasteOrderOffScreenAndSaved) {
    const Deal deal = FakeDeals::Shuffled(5);
    Start(deal, 0);
    EXPECT_EQ(data->GameDifficult(), 0);
    EXPECT_EQ(deals.asked.back(), "win 0");
    // The deal is one array of 52 ids cut in three: 0 to 27 for the tableau, 28 to 50 for the
    // stock, and 51 for the opening card on the waste pile.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(game->GH()[i]->GetId(), deal[static_cast<std::size_t>(i)]) << i;
    ASSERT_EQ(game->SH().Count(), 23);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(game->SH()[i]->GetId(), deal[static_cast<std::size_t>(28 + i)]) << i;
    ASSERT_EQ(game->CH().Count(), 1);
    EXPECT_EQ(game->CH().Peek()->GetId(), deal[51]);
    EXPECT_TRUE(game->CH().Peek()->Front());
    // Only the last ten positions, 18 to 27, have nothing on top of them at the deal.
    EXPECT_EQ(game->GH().CanMove().size(), 10u);
    EXPECT_EQ(data->GetInitialBrand(), std::vector<int>(deal.begin(), deal.end()));
    // Every card waits below the bottom edge of the 1920-pixel screen, face down on screen.
    for (Card* card : game->AllCards()) {
        // The origin is the middle of the screen, so the bottom edge is at -960 and a further 500
        // puts the cards at -1460.
        EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().y, -(960.0f + 500.0f));
        EXPECT_EQ(card->GetNode().Parent(), game->GameFront());
    }
}

// A new game begun while cards of the old one still move (the deal's last landings, a
// flight onto the waste pile, a flip) stops all of it: no landing call of the old game
// may move a card of the new deal.
TEST_F(GameStartTest, ANewGameStopsEveryCardMoveFlipAndLandingCallOfTheOldOne) {
    const struct {
        const char* start;
        void (*begin)(Game&);
    } starts[] = {
        {"a new winnable game", [](Game& g) { g.NewWinGame(); }},
        {"a random game", [](Game& g) { g.NewRandom(); }},
        {"a replay", [](Game& g) { g.Replay(); }},
        {"a daily game", [](Game& g) { g.NewWinGame(3); }},
    };
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        Start(FakeDeals::Shuffled(5), 0);
        int landings = 0;
        Card* opening = game->CH().Peek();
        Card* dealt = game->GH()[0];
        // As the deal does: a card on its way to the tableau, the opening card on its
        // way to the waste pile with its landing call, a flip under way.
        dealt->MoveTo(game->GH().Pos(0), 0.3f, [&] { ++landings; });
        // This landing call starts a second move, as a chained animation does. If it outlived the
        // old game, it would both raise the count and pull a card of the new deal back to the
        // waste pile.
        opening->MoveTo(game->CH().Pos(), 0.3f, [&, opening] {
            ++landings;
            opening->MoveTo(game->CH().Pos(), 0.3f);
        });
        game->GH()[27]->FilpAni(true);
        // A third of each move's 0.3 seconds has passed, so the moves are still under way when the
        // new game begins. The full second afterwards is long enough for any call left over to
        // fire.
        Seconds(0.1f);
        s.begin(*game);
        Seconds(1.0f);
        EXPECT_EQ(landings, 0);
        for (Card* card : game->AllCards()) {
            EXPECT_FLOAT_EQ(card->GetNode().LocalPosition().y, -(960.0f + 500.0f)) << card->GetId();
            // A flip broken off halfway could leave its card narrowed, so the width has to be back
            // at full scale too.
            EXPECT_FLOAT_EQ(card->GetNode().LocalScale().x, 1.0f) << card->GetId();
        }
    }
}

TEST_F(GameStartTest, ReplayLaysTheSameDealOutWithoutSavingIt) {
    const Deal deal = FakeDeals::Shuffled(8);
    Start(deal, 2);
    Draw();
    // A different deal is put into the store first. Had the replay saved its own deal, the last
    // check would find that one instead.
    data->SaveInitialBrand(std::vector<int>(deals.random.begin(), deals.random.end()));
    game->Replay();
    EXPECT_EQ(game->InitialBrand(), deal);
    EXPECT_EQ(data->GameDifficult(), 2);
    // Layout 2 takes 30 cards for the tableau and one opens the waste pile, which leaves 52 - 31 =
    // 21 for the stock.
    EXPECT_EQ(game->SH().Count(), 21);
    EXPECT_TRUE(game->Actions().empty());
    EXPECT_EQ(data->GetInitialBrand(), std::vector<int>(deals.random.begin(), deals.random.end()));
}

TEST_F(GameStartTest, ClearingKeepsTheStoredFlagsOnlyForARebuild) {
    Start(FakeDeals::Shuffled(4), 0);
    data->SetIsUndo(true);
    data->SetIsShowDeadPanel(true);
    game->SetPlaying(false);
    // The rebuild case goes first, because clearing for a new game wipes both flags and would
    // leave nothing to keep.
    game->ResetGame(true);
    EXPECT_TRUE(data->IsUndo());
    EXPECT_TRUE(data->IsShowDeadPanel());
    game->ResetGame(false);
    EXPECT_FALSE(data->IsUndo());
    EXPECT_FALSE(data->IsShowDeadPanel());
    EXPECT_EQ(hud.undoDisabled.back(), true);
}

TEST_F(GameStartTest, ABrokenDealIsReplacedByAShuffleSoTheTableIsAlwaysWhole) {
    testsupport::LogCapture log;
    Deal broken{};  // 52 zeros: card 0 everywhere
    Start(broken, 0);
    EXPECT_TRUE(log.HasError("The deal is not a complete deck: a shuffled deal is laid out"));
    // The replacement has to reach the table and the store alike; otherwise a later start from the
    // saved deal would bring the broken one back.
    EXPECT_EQ(game->InitialBrand(), deals.random);
    EXPECT_EQ(data->GetInitialBrand(), std::vector<int>(deals.random.begin(), deals.random.end()));
}

TEST_F(GameStartTest, TheDealReadsAsIdsJoinedByBars) {
    Deal deal{};
    std::iota(deal.begin(), deal.end(), 0);
    Start(deal, 0);
    std::string expected = "0";
    for (int i = 1; i < 52; ++i) {
        // The bar goes in front of each id from 1 on, so the text has no bar at either end:
        // "0|1|2" and so on up to 51.
        expected += '|';
        expected += std::to_string(i);
    }
    EXPECT_EQ(game->GetInitialBrandStr(), expected);
}

TEST_F(GameStartTest, InitAfterTheFirstLaunchTakesUpTheSavedDeal) {
    const Deal deal = FakeDeals::Shuffled(21);
    data->SaveInitialBrand(std::vector<int>(deal.begin(), deal.end()));
    // A launch count of 2 marks this as a later launch, the case in which Init takes the saved
    // deal.
    data->SetLaunchCount(2);
    game->Init();
    EXPECT_EQ(game->InitialBrand(), deal);
    EXPECT_GE(deals.inits, 1);
}

// The game as the table and the records show it, for comparing a rebuild.
struct Snapshot {
    int layout;
    std::vector<int> tableau, faces, canMove, stock, waste;
    int stockIndex;
    std::string moves;
    int combo, maxCombo;
    // The defaulted comparison goes through the members in turn, so a field added here is compared
    // as well, provided Take fills it.
    bool operator==(const Snapshot&) const = default;
};

// Reads the position through the game's public view and stores ids rather than card pointers, so
// that two snapshots stay comparable after the cards have been dealt out again.
Snapshot Take(const Game& game, const DataManager& data) {
    Snapshot s;
    s.layout = data.GameDifficult();
    for (int i = 0; i < game.GH().Count(); ++i) {
        s.tableau.push_back(game.GH()[i]->GetId());
        s.faces.push_back(game.GH()[i]->Front() ? 1 : 0);
    }
    for (const Card* c : game.GH().CanMove()) s.canMove.push_back(c->GetId());
    // Index is the stock's last position still in use, so the loop includes it and reads nothing
    // beyond.
    for (int i = 0; i <= game.SH().Index(); ++i) s.stock.push_back(game.SH()[i]->GetId());
    // The sign carries the face: card 7 is stored as 7 when it lies face up and as -7 when it lies
    // face down.
    for (const Card* c : game.CH().Cards()) s.waste.push_back(c->GetId() * (c->Front() ? 1 : -1));
    s.stockIndex = game.SH().Index();
    s.moves = game.GetUndoInfoStr();
    s.combo = game.Combo();
    s.maxCombo = game.MaxCombo();
    return s;
}

TEST_F(GameStartTest, ARebuiltGameIsExactlyThePositionThatWasSaved) {
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        Start(FakeDeals::Shuffled(30 + static_cast<unsigned>(layout)), layout);
        // Play whatever may be played, drawing when nothing may, for a while.
        for (int step = 0; step < 30 && !game->GH().CanMove().empty(); ++step) {
            const auto& plays = game->Hints().HintActions();
            if (!plays.empty()) {
                Play(&plays.front().card());
            } else if (game->SH().Count() > 0) {
                Draw();
            } else {
                break;
            }
        }
        Frames(10);
        // A rebuild of an almost untouched table would prove little, so the game must have
        // recorded at least four moves.
        ASSERT_GT(game->Actions().size(), 3u);
        const Snapshot saved = Take(*game, *data);
        // The record is taken before the replay, which empties the moves it is made from.
        const GameInProgress record{game->Moves(), 12.5f, 300, game->GetUndoInfoStr(), 0, 0};

        game->Replay();  // the table back at the deal, so nothing of the old one is left over
        game->SetPlaying(false);
        // After the replay, which saves its own fresh game.
        data->SaveGame(record);
        data->SetGameDifficult(layout);
        game->DataGame();
        EXPECT_EQ(Take(*game, *data), saved);
        // The rebuilt game has moves to take back, so undo must be enabled again.
        EXPECT_EQ(hud.undoDisabled.back(), false);
    }
}

TEST_F(GameStartTest, ARebuildWithoutASavedDealDropsTheMovesAndLaysADealOut) {
    testsupport::LogCapture log;
    PinLayout(0);
    // The progress claims two moves, but no deal was saved with it. Moves mean nothing without the
    // deal they were made on, so they have to go.
    data->SaveGame(GameInProgress{2, 3.0f, 50, "1\n1", 0, 0});
    data->SetGameDifficult(0);
    game->DataGame();
    EXPECT_TRUE(log.HasError("The saved deal is missing: the saved moves are dropped"));
    EXPECT_TRUE(game->Actions().empty());
    EXPECT_EQ(game->CH().Count(), 1);
    EXPECT_EQ(game->SH().Count(), 23);
}

}  // namespace
}  // namespace tripeaks::test
