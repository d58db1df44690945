#pragma once
// Stand-in for the part not yet in the scene: the win celebration. It behaves as the
// flow expects of the real part (the celebration ends at once) and writes what it was
// asked to the developer log. The scene replaces it when the real part comes.

#include "flow/IWinCelebration.h"

namespace tripeaks {

class StandInCelebration final : public IWinCelebration {
public:
    // Logs the celebration asked for and ends it at once (`callback` runs before returning).
    void PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) override;
    bool Playing() const override { return false; }
    void Complete() override {}
};

}  // namespace tripeaks
