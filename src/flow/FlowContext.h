#pragma once
// What the game states work with: the game core, the player data, the adaptive layout
// and the parts they call out to. Nothing here is owned; the scene controller fills it
// and keeps every part alive as long as the states.

namespace engine {
class Object;
}

namespace tripeaks {

class AdaptiveController;
class DataManager;
class Game;
class IFlowAds;
class IFlowAnalytics;
class IFlowDaily;
class IFlowHud;
class IFlowPanels;
class IMoveFeedback;
class IWinCelebration;

struct FlowContext {
    Game* game = nullptr;
    DataManager* data = nullptr;
    AdaptiveController* adaptive = nullptr;
    IFlowPanels* panels = nullptr;
    IFlowHud* hud = nullptr;
    IWinCelebration* celebration = nullptr;
    IFlowDaily* daily = nullptr;
    IFlowAds* ads = nullptr;
    IFlowAnalytics* analytics = nullptr;
    // What the table shows of each move (points, the run); may be null.
    IMoveFeedback* feedback = nullptr;
    // Hosts delayed calls: they end quietly with it.
    const engine::Object* host = nullptr;
};

}  // namespace tripeaks
