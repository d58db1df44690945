/*
 * Solves a deal by depth-first search over one board that is changed in place and restored by
 * undo. Init deals the cards, and RunToEnd calls Action until it stops asking to be resumed.
 * Action ranks the moves open in the current position, plays the one numbered by step, stacks it
 * in gameActions and starts again at 0; when step runs past the list, the last move is undone and
 * its number plus one is tried next. The search ends with a line of ids in result, or without one
 * when the alternatives or the move budget run out.
 */
#pragma once
// A word-for-word model of the generator's search, written for the tests only: card
// objects, lists copied for every combo, a move object per alternative, the list of
// alternatives rebuilt by insertion. Slow and obviously faithful, it is the yardstick
// the fast DealSearch is compared against, step for step.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "deals/DealString.h"
#include "rules/HeapLayout.h"

namespace tripeaks::reference {

struct RefCard {
    int id = 0;
    bool Front = false;
    int number() const { return id % 13; }
    // A difference of 12 joins the two ends of the ranks: ids 12 and 13 have numbers 12 and 0 and
    // are neighbours, while ids 0 and 13 share number 0 and are not.
    bool IsContinuous(const RefCard& o) const {
        const int d = number() - o.number();
        return d == 1 || d == -1 || d == 12 || d == -12;
    }
};

class ReferenceSearch;

struct RefAction {
    // The place this move had among its position's alternatives; UnDo hands it back so that Action
    // can go on with the next one.
    int step = 0;
    virtual ~RefAction() = default;
    virtual int ID() const = 0;
    virtual void Do(ReferenceSearch& bc, int s) { step = s; (void)bc; }
    virtual int UnDo(ReferenceSearch& bc) { (void)bc; return step; }
};

class ReferenceSearch {
public:
    // ch, sh, gh and canMove point into AllCards inside this same object, so it must stay where it
    // is once Init has run.
    std::vector<RefCard*> ch;
    RefCard* sh[23] = {};
    int shIndex = 0;
    std::array<std::unique_ptr<HeapLayout>, 4> layouts = HeapLayout::CreateAll();
    int layoutIndex = 0;
    // A cell keeps its pointer after its card is played; PosOf and the undo depend on that.
    // Whether a card is gone is asked of ch.
    RefCard* gh[32] = {};
    std::vector<RefCard*> canMove;
    RefCard AllCards[52];
    Deal board{};
    std::vector<std::unique_ptr<RefAction>> gameActions;
    std::int64_t moves = 0, maxMoves = 0;
    int moveSpeed = 0, movesSpeed = 0;
    std::optional<std::vector<int>> result;
    bool finished = false;

    HeapLayout& ghLayout() { return *layouts[layoutIndex]; }
    int ghCount() { return ghLayout().Count(); }
    int PosOf(RefCard* c) {
        for (int i = 0; i < ghCount(); ++i) if (gh[i] == c) return i;
        return -1;
    }
    bool InCh(RefCard* c) { return std::find(ch.begin(), ch.end(), c) != ch.end(); }

    void Init(const Deal& b, int layout, int speed, std::int64_t max) {
        movesSpeed = speed; maxMoves = max; moves = 0;
        gameActions.clear();
        board = b; layoutIndex = layout;
        ch.clear(); canMove.clear();
        for (auto& s : sh) s = nullptr;
        for (auto& g : gh) g = nullptr;
        for (int i = 0; i < 52; ++i) AllCards[i] = RefCard{i, false};
        for (int i = 0; i < ghCount(); ++i) gh[i] = &AllCards[b[i]];
        // The scan stops at the first covered cell, so it relies on layouts numbering their open
        // cells last. It also sets canMove's starting order, highest cell first.
        for (int i = ghCount() - 1; i >= 0; --i) {
            if (!ghLayout().GetParents(i).empty()) break;
            gh[i]->Front = true;
            canMove.push_back(gh[i]);
        }
        // The stock gets 51 - ghCount() cards: with 28 cells that is sh[0] to sh[22], the whole
        // array, so a smaller layout would not fit.
        for (int i = 0; i <= 50 - ghCount(); ++i) sh[i] = &AllCards[b[ghCount() + i]];
        shIndex = 50 - ghCount();
        ch.push_back(&AllCards[b[51]]);
        AllCards[b[51]].Front = true;
        result.reset();
        finished = false;
    }

    void CHPush(RefCard* c) { ch.push_back(c); }
    RefCard* CHPPop() { RefCard* c = ch.back(); ch.pop_back(); return c; }
    RefCard* SHPPop() { RefCard* c = sh[shIndex--]; c->Front = true; return c; }
    // The draw left the pointer in its slot, so stepping the index forward puts the same card
    // back.
    void SHPush() { sh[++shIndex]->Front = false; }
    // The card must already be in ch, because a covered cell opens when its parents are found
    // there, and this card is one of them.
    void GHpop(RefCard* card) {
        canMove.erase(std::find(canMove.begin(), canMove.end(), card));
        for (int p : ghLayout().GetChilds(PosOf(card))) {
            bool all = true;
            for (int q : ghLayout().GetParents(p)) all = all && InCh(gh[q]);
            if (all) { gh[p]->Front = true; canMove.push_back(gh[p]); }
            else gh[p]->Front = false;
        }
    }
    // Moves are undone last first, so a child still marked Front is back in canMove and can be
    // erased. The card itself returns at the end of canMove, not at its old place, and that order
    // settles ties in Action.
    void GHPush(RefCard* card) {
        canMove.push_back(card);
        for (int p : ghLayout().GetChilds(PosOf(card))) {
            if (gh[p]->Front) {
                gh[p]->Front = false;
                canMove.erase(std::find(canMove.begin(), canMove.end(), gh[p]));
            }
        }
    }

    // Longest chain that starts at card and uses a listed card at most once. With numbers 3, 4 and
    // 5 listed, starting at 3 gives 3, but starting at 4 gives 2, since the chain can go one way
    // only.
    static int GetCombo(RefCard* card, const std::vector<RefCard*>& list) {
        std::vector<RefCard*> copy(list);
        auto it = std::find(copy.begin(), copy.end(), card);
        if (it != copy.end()) copy.erase(it);
        int best = 0;
        for (RefCard* c2 : copy)
            if (c2->IsContinuous(*card)) best = std::max(best, GetCombo(c2, copy));
        return best + 1;
    }

    struct Push : RefAction {
        RefCard* c; int newAdd = 0, combo = 0, child = 0;
        Push(RefCard* card, ReferenceSearch& bc) : c(card) {
            combo = GetCombo(c, bc.canMove);
            const auto& childs = bc.ghLayout().GetChilds(bc.PosOf(c));
            child = static_cast<int>(childs.size());
            for (int p : childs) {
                bool all = true;
                // The move is being weighed, not played, so c is not in ch yet and has to be
                // counted as gone here.
                for (int q : bc.ghLayout().GetParents(p)) all = all && (bc.gh[q] == c || bc.InCh(bc.gh[q]));
                if (all) ++newAdd;
            }
        }
        int ID() const override { return c->id; }
        void Do(ReferenceSearch& bc, int s) override { RefAction::Do(bc, s); bc.CHPush(c); bc.GHpop(c); }
        int UnDo(ReferenceSearch& bc) override { bc.GHPush(bc.ch.back()); bc.ch.pop_back(); return RefAction::UnDo(bc); }
    };
    struct Standby : RefAction {
        // No card has id -1, so it marks a draw from the stock in the result line.
        int ID() const override { return -1; }
        void Do(ReferenceSearch& bc, int s) override { RefAction::Do(bc, s); bc.CHPush(bc.SHPPop()); }
        int UnDo(ReferenceSearch& bc) override { bc.CHPPop(); bc.SHPush(); return RefAction::UnDo(bc); }
    };

    // One call of Action: returns true when the search paused (resume with `step`).
    bool Action(int& step) {
        for (;;) {
            if (moves == maxMoves) { finished = true; return false; }
            ++moves;
            // A pausing pass does no search work but is still counted in moves: with movesSpeed 3,
            // two passes work and the third returns.
            if (movesSpeed > 0 && ++moveSpeed >= movesSpeed) { moveSpeed = 0; return true; }
            if (canMove.empty()) {
                std::vector<int> line(gameActions.size());
                // The actions come off the stack last first, so filling from the end leaves the
                // line in playing order.
                for (int i = static_cast<int>(line.size()) - 1; i >= 0; --i) {
                    line[i] = gameActions.back()->ID();
                    gameActions.pop_back();
                }
                result = line;
                finished = true;
                return false;
            }
            RefCard* top = ch.back();
            std::vector<std::unique_ptr<RefAction>> alts;
            std::vector<Push*> pushes;
            for (RefCard* c : canMove) {
                if (!c->IsContinuous(*top)) continue;
                auto a = std::make_unique<Push>(c, *this);
                // Higher combo goes first, then newAdd, then child. Full ties go behind those
                // already placed, so they keep canMove's order.
                std::size_t at = pushes.size();
                for (std::size_t e = 0; e < pushes.size(); ++e) {
                    Push* o = pushes[e];
                    if (a->combo > o->combo || (a->combo == o->combo && a->newAdd > o->newAdd) ||
                        (a->combo == o->combo && a->newAdd == o->newAdd && a->child > o->child)) { at = e; break; }
                }
                pushes.insert(pushes.begin() + static_cast<long>(at), a.get());
                alts.insert(alts.begin() + static_cast<long>(at), std::move(a));
            }
            // sh[0] is the last stock card to be drawn, so the stock is empty once it lies in ch.
            // Adding the draw after the loop keeps pushes and alts index for index while sorting,
            // and makes it the last resort.
            if (!InCh(sh[0])) alts.push_back(std::make_unique<Standby>());
            if (step < static_cast<int>(alts.size())) {
                alts[step]->Do(*this, step);
                gameActions.push_back(std::move(alts[step]));
                step = 0;
            } else if (!gameActions.empty()) {
                auto last = std::move(gameActions.back());
                gameActions.pop_back();
                // With two matches and a draw the steps are 0, 1 and 2; after the draw is undone
                // step is 3, past the list, and the search backs up one move further.
                step = last->UnDo(*this) + 1;
            } else {
                finished = true;
                return false;
            }
        }
    }

    void RunToEnd() {
        // step has to outlive the pauses, or a resumed search would retry alternatives it has
        // already finished.
        int step = 0;
        while (Action(step)) {}
    }
};

}  // namespace tripeaks::reference
