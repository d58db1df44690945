// The game killed (SIGKILL) at any moment of whole games, again and again on one data
// folder: deals, plays, draws, undos, wins, collected coins, daily wins, new games.
// Each run is a forked child that plays and reports every frame's saved-game state (just
// before the store commits it) and marks each frame that reached the screen; the parent
// kills it after a random number of reports and a random few microseconds, starts the
// next child on the same folder and checks what it restored: a game the player saw (its
// deal, moves, move list and score exactly as one shown frame had them, at most the
// frame in flight lost) and no win, coin or crown that was on screen gone.
//
// TRIPEAKS_KILLS sets the number of kills (default 3 here, for a short CI run; scripts/kill-test.sh runs
// a few hundred and prints the figures), TRIPEAKS_KILL_SEED another sequence of them.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "GameRun.h"
#include "TempDir.h"
#include "daily/DailyData.h"
#include "engine/prefs/PrefStore.h"
#include "engine/runtime/Engine.h"

namespace tripeaks::test {
namespace {

// What one frame has of the saved game and the progress.
struct ShownGame {
    std::string deal;
    int moves = 0;
    std::size_t undo = 0;  // hash of the move list
    int score = 0;
    bool playing = false;
    int wins = 0, coins = 0, crowns = 0;

    std::string Line(char kind) const {
        std::ostringstream out;
        out << kind << ' ' << deal << ' ' << moves << ' ' << undo << ' ' << score << ' ' << playing << ' ' << wins
            << ' ' << coins << ' ' << crowns << '\n';
        return out.str();
    }
    static ShownGame Parse(const std::string& line) {
        std::istringstream in(line.substr(2));
        ShownGame s;
        in >> s.deal >> s.moves >> s.undo >> s.score >> s.playing >> s.wins >> s.coins >> s.crowns;
        return s;
    }
    bool SameGame(const ShownGame& o) const { return deal == o.deal && moves == o.moves && undo == o.undo && score == o.score; }
};

ShownGame Take(GameRun& run) {
    const Game& game = run.GetGame();
    ShownGame s;
    s.deal = game.GetInitialBrandStr();
    s.moves = game.Moves();
    s.undo = std::hash<std::string>()(game.GetUndoInfoStr());
    s.score = game.Scores();
    s.playing = game.Playing();
    s.wins = run.Data().RealWinCount();
    s.coins = run.Data().CoinCount();
    s.crowns = DailyData::Instance ? DailyData::Instance->Count() : 0;
    return s;
}

void Send(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) _exit(3);
        done += static_cast<std::size_t>(n);
    }
}

// The child: plays game after game and never returns.
[[noreturn]] void Play(const std::filesystem::path& dir, unsigned seed, int fd) {
    {
        GameRun run(dir, seed);
        run.Until([&] { return run.GetGame().CanPlay() && run.Panels().empty(); }, 900);
        Send(fd, Take(run).Line('R'));
        engine::Engine& engine = run.app.GetEngine();
        std::string last;
        bool printed = false;
        // After every component's LateUpdate (the game saves there), before the commit.
        engine.AddHook(engine::FramePhase::LateUpdate, [&] {
            std::string line = Take(run).Line('S');
            if (line != last) {
                Send(fd, line);
                last = line;
                printed = true;
            }
        });
        // After the commit: the frame reaches the screen.
        engine.AddHook(engine::FramePhase::Draw, [&] {
            if (printed) Send(fd, "F\n");
            printed = false;
        });
        std::mt19937 random(seed);
        // A tapped quit (the back key's question, answered yes) ends the run as the
        // app ends it: saved, then gone.
        auto quitIfAsked = [&] {
            if (!engine.QuitRequested()) return;
            engine.Quit();
            Send(fd, "Q\n");
            _exit(0);
        };
        for (int game = 0;; ++game) {
            quitIfAsked();
            Game& table = run.GetGame();
            const int kind = static_cast<int>(random() % 4);
            if (kind < 3) {
                // To the end by the autoplayer (a proven line on library deals): wins.
                engine::Node* node = engine.GetScene().Root().AddChild("KillTestPlayer");
                auto* player = node->AddComponent<AutoPlayer>(run.Controller(), run.app.Events(), run.app.GetDisplay());
                run.Until([&] { return player->Done(); }, AutoPlayer::kFrameLimit);
                node->Destroy();
                run.Frames(1);
            } else {
                // A while by hand with undos, then given up.
                for (int move = 0; move < 25 && table.CanPlay() && !table.IsDead(); ++move) {
                    quitIfAsked();
                    if (!table.Actions().empty() && random() % 5 == 0) run.Script("key ctrl+z\nwait 0.7\n");
                    else if (table.CanPlay()) run.Script(GreedyTap(table));
                    if (!run.Panels().empty()) run.Script("back\nwait 0.5\n");
                }
            }
            if (!table.Playing()) {
                // Won: the results, then collecting the reward with the back key.
                run.Until([&] { auto p = run.Panels(); return std::find(p.begin(), p.end(), "win") != p.end(); }, 900);
                quitIfAsked();
                run.Script("back\nwait 1.5\n");
            }
            for (int i = 0; i < 4 && !run.Panels().empty(); ++i) {
                quitIfAsked();
                run.Script("back\nwait 0.5\n");
            }
            quitIfAsked();
            if (game % 3 == 2) {
                // A daily game of one of the last days.
                const int day = kRunDailyId - static_cast<int>(random() % 6);
                run.Data().SetDailyGameID(day);
                run.Controller().NewDailyGame(day);
            } else {
                run.Controller().NewWinGame();
            }
            run.Until([&] { return run.GetGame().CanPlay() || !run.Panels().empty(); }, 900);
            // The stock and the opening card land just after play may begin; a tap on
            // the stock before that finds it still off the screen.
            run.Frames(30);
            for (int i = 0; i < 4 && !run.Panels().empty(); ++i) run.Script("back\nwait 0.5\n");
        }
    }
    _exit(0);
}

struct Figures {
    int kills = 0, restarts = 0, checked = 0, faults = 0, reports = 0, wins = 0, quits = 0;
};

TEST(KillTest, EveryRestartShowsAGameThePlayerSawAndKeepsEveryShownWinCoinAndCrown) {
    const char* wanted = std::getenv("TRIPEAKS_KILLS");
    const int kills = wanted ? std::max(1, std::atoi(wanted)) : 3;
    testsupport::TempDir dir;
    {
        // A player past the first launches: no beginner's guide, no theme tips.
        engine::PrefStore store(dir.Path() / "prefs.db");
        store.SetInt("LAUNCH_COUNT", 3);
        store.SetInt("OPENED_NEWTHEMETIP", 1);
        store.SetInt("OPENEDTHEME", 1);
        store.SetInt("SETTING_WINANIMATION", 0);
    }
    // TRIPEAKS_KILL_SEED picks another sequence of kills and games, so several
    // processes can share a long run.
    const char* seedText = std::getenv("TRIPEAKS_KILL_SEED");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 0;
    std::mt19937 random(20261225 + seed);
    Figures figures;
    std::vector<ShownGame> confirmed;  // frames that reached the screen, in order
    std::vector<ShownGame> pending;    // reported since the last frame on screen
    int shownWins = 0, shownCoins = 0, shownCrowns = 0;
    for (int run = 0; run <= kills; ++run) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            Play(dir.Path(), 100 + 100000 * seed + static_cast<unsigned>(run), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Spread over whole games: a run plays for up to 300 reports (a move, a deal or a
        // win each; a game takes some hundred), so the kills land anywhere in them.
        const int reportsBeforeKill = run == kills ? 0 : 1 + static_cast<int>(random() % 300);
        std::string buffer;
        int reports = 0;
        bool restoredSeen = false;
        char chunk[4096];
        while (true) {
            pollfd wait{pipeEnds[0], POLLIN, 0};
            if (poll(&wait, 1, 300000) <= 0) break;
            const ssize_t n = read(pipeEnds[0], chunk, sizeof chunk);
            if (n <= 0) break;
            buffer.append(chunk, static_cast<std::size_t>(n));
            std::size_t end;
            while ((end = buffer.find('\n')) != std::string::npos) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                ++reports;
                if (line[0] == 'F') {
                    for (const ShownGame& s : pending) {
                        confirmed.push_back(s);
                        shownWins = std::max(shownWins, s.wins);
                        shownCoins = std::max(shownCoins, s.coins);
                        shownCrowns = std::max(shownCrowns, s.crowns);
                    }
                    pending.clear();
                } else if (line[0] == 'S') {
                    pending.push_back(ShownGame::Parse(line));
                } else if (line[0] == 'R') {
                    restoredSeen = true;
                    const ShownGame r = ShownGame::Parse(line);
                    if (run > 0) {
                        ++figures.checked;
                        bool fault = false;
                        if (r.wins < shownWins || r.coins < shownCoins || r.crowns < shownCrowns) {
                            ADD_FAILURE() << "run " << run << ": a shown win, coin or crown is gone: wins " << r.wins
                                          << "/" << shownWins << " coins " << r.coins << "/" << shownCoins
                                          << " crowns " << r.crowns << "/" << shownCrowns;
                            fault = true;
                        }
                        // The game restored: a frame that was on screen or the frame in flight,
                        // or a fresh deal where no game was left in progress.
                        std::vector<ShownGame> candidates = pending;
                        if (!confirmed.empty()) candidates.push_back(confirmed.back());
                        const bool inProgress = !confirmed.empty() && confirmed.back().playing &&
                                                confirmed.back().moves > 0 &&
                                                std::all_of(pending.begin(), pending.end(),
                                                            [](const ShownGame& s) { return s.playing && s.moves > 0; });
                        bool seen = std::any_of(candidates.begin(), candidates.end(),
                                                [&](const ShownGame& s) { return s.SameGame(r); });
                        // A restored time may have taken its ten points again since the move.
                        for (const ShownGame& s : confirmed)
                            seen = seen || (s.deal == r.deal && s.moves == r.moves && s.undo == r.undo &&
                                            s.score == r.score && s.moves == candidates.back().moves);
                        const bool fresh = r.moves == 0 && !inProgress;
                        if (!seen && !fresh) {
                            const ShownGame& l = candidates.empty() ? r : candidates.back();
                            ADD_FAILURE() << "run " << run << ": restored a game never shown: moves " << r.moves
                                          << " score " << r.score << " (last shown moves " << l.moves << " score "
                                          << l.score << (l.deal == r.deal ? ", same deal" : ", other deal") << ")";
                            fault = true;
                        }
                        figures.faults += fault ? 1 : 0;
                    }
                    pending.clear();
                    confirmed.clear();
                    confirmed.push_back(r);
                    shownWins = std::max(shownWins, r.wins);
                    shownCoins = std::max(shownCoins, r.coins);
                    shownCrowns = std::max(shownCrowns, r.crowns);
                }
            }
            if (restoredSeen && run < kills && reports >= reportsBeforeKill) break;
            if (restoredSeen && run == kills) break;
        }
        // A few microseconds more, so the kill lands anywhere inside a frame.
        usleep(static_cast<useconds_t>(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        figures.quits += killed ? 0 : 1;
        close(pipeEnds[0]);
        ASSERT_TRUE(restoredSeen) << "run " << run << " never reported its start";
        figures.reports += reports;
        ++figures.restarts;
        std::fprintf(stderr, "kill test: run %d killed after %d reports (wins %d coins %d crowns %d)\n", run, reports,
                     shownWins, shownCoins, shownCrowns);
        if (run < kills && killed) ++figures.kills;
    }
    figures.restarts -= 1;  // the first run is a start, not a restart
    figures.wins = shownWins;
    std::printf(
        "kill test: kills=%d quits=%d restarts=%d states-checked=%d faults=%d reports=%d wins=%d coins=%d crowns=%d\n",
        figures.kills, figures.quits, figures.restarts, figures.checked, figures.faults, figures.reports, shownWins,
        shownCoins, shownCrowns);
    EXPECT_EQ(figures.faults, 0);
    EXPECT_GT(shownWins, 0) << "the runs never got as far as a win";
}

}  // namespace
}  // namespace tripeaks::test
