/*
 * Hands the win celebration to the one shared animation manager, which is created only when a
 * celebration is to play and none exists.
 */
#include "flow/WinCelebration.h"

namespace tripeaks {

void WinCelebration::PlayAnition(std::function<void()> callback, std::function<void()> onPlay, int index) {
    WinAnimtionManage* manager = WinAnimtionManage::Instance();
    if (!manager) manager = WinAnimtionManage::Create(parts);
    // Without a manager the callback runs at once, so the win is not left waiting; onPlay is not
    // called.
    if (!manager) {
        if (callback) callback();
        return;
    }
    manager->PlayAnition(std::move(callback), std::move(onPlay), index);
}

// Asking never creates the manager.
bool WinCelebration::Playing() const {
    const WinAnimtionManage* manager = WinAnimtionManage::Instance();
    return manager && manager->Playing();
}

void WinCelebration::Complete() {
    if (WinAnimtionManage* manager = WinAnimtionManage::Instance()) manager->Complete();
}

}  // namespace tripeaks
