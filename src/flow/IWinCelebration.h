#pragma once
// The card celebration after a win, as the win state starts and skips it. WinCelebration
// plays it with the win animation manager (src/celebration).

#include <functional>

namespace tripeaks {

class IWinCelebration {
public:
    virtual ~IWinCelebration() = default;
    // Starts celebration `index` (-1: the manager chooses). `onPlay` runs every frame
    // while it plays; `callback` runs once when it ends (completed or played out).
    virtual void PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) = 0;
    // Whether a celebration is running.
    virtual bool Playing() const = 0;
    // Ends the running celebration at once; its callback runs.
    virtual void Complete() = 0;
};

}  // namespace tripeaks
