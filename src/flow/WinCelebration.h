#pragma once
// The win state's celebration: the win animation manager, made from its bundle on the
// first win that plays one. When the bundle is missing or broken the celebration ends
// at once (the manager's creation wrote the one error line) and the win goes on.

#include "celebration/WinAnimtionManage.h"
#include "flow/IWinCelebration.h"

namespace tripeaks {

class WinCelebration final : public IWinCelebration {
public:
    // The manager's parts (none owned; the game may be given later with SetGame).
    explicit WinCelebration(const WinAnimtionManage::Parts& parts) : parts(parts) {}
    void SetGame(Game* game) { parts.game = game; }

    void PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) override;
    bool Playing() const override;
    void Complete() override;
    // The manager once made (null before the first celebration or when it failed).
    WinAnimtionManage* Manager() const { return WinAnimtionManage::Instance(); }

private:
    WinAnimtionManage::Parts parts;
};

}  // namespace tripeaks
