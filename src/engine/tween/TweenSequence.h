#pragma once
// A sequence: children placed at start times on one timeline, and callbacks at given
// times. Append puts a child at the current end, Join at the start of the child added
// last, Insert at a given time; the duration is the latest end (intervals included).
// Children are rendered in order of their start (ties in the order added), forwards
// while time runs forwards and in reverse while it runs back, so the child that
// started last has the last word on a shared value.

#include <memory>
#include <vector>

#include "engine/tween/TweenBase.h"

namespace engine {

class TweenSequence final : public TweenBase {
public:
    TweenSequence() = default;

    // Each takes ownership of a tween that has not started and belongs to nothing else
    // (and not while the sequence walks its members: see IsWalking).
    void Append(std::unique_ptr<TweenBase> child);
    void Join(std::unique_ptr<TweenBase> child);
    void Insert(double time, std::unique_ptr<TweenBase> child);
    // Lengthens the sequence by `seconds` of nothing.
    void AppendInterval(double seconds);
    void AppendCallback(Callback callback);
    void InsertCallback(double time, Callback callback);

    double LoopDuration() const override;
    // Sequences have no curve of their own: logs an error (ease the members).
    void SetEase(Ease ease) override;
    void ResetState() override;
    std::size_t ChildCount() const { return entries_.size(); }
    // True while its members are being rendered (their callbacks run): the member list
    // is not changed then, and adding logs an error.
    bool IsWalking() const { return walking_ > 0; }

private:
    struct Entry {
        double start;
        std::unique_ptr<TweenBase> tween;          // null for a callback
        std::shared_ptr<const Callback> callback;  // null for a tween
    };

    void Place(double time, std::unique_ptr<TweenBase> child);
    bool RefuseWhileWalking() const;
    void PlaceEntry(Entry entry);
    void RenderContent(double contentTime, const TweenStep& step) override;
    void RewindContent(const TweenStep& step) override;
    double NextContentBoundary(double contentTime, bool forward) const override;
    void DurationChanged() override { dirty_ = true; }
    bool ComputeEvents() const override;
    void Visit(Entry& entry, double contentTime, bool forward, const TweenStep& step);

    std::vector<Entry> entries_;  // sorted by start, stable
    double lastStart_ = 0;        // start of the tween added last (for Join)
    double minEnd_ = 0;           // the end that intervals and callbacks reach
    double contentPos_ = -1;      // content time rendered last; -1 before the start
    int walking_ = 0;
    mutable double duration_ = 0;
    mutable bool dirty_ = false;
};

}  // namespace engine
