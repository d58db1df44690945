#pragma once
// The ads, analytics, attribution and consent side of the game scene: the desktop ad
// client with the game's ad placements, the analytics service's start-up, the
// attribution routine, the consent question (asked once the first game is on the
// table, in the game's own question dialog), and the links that tell the flow about
// them. Made by GameScene before the panels (which are given the placements), then
// attached to the panels once they exist.

#include <functional>
#include <memory>

#include "flow/IFlowAds.h"
#include "flow/IFlowAnalytics.h"

namespace engine {
class Application;
class Node;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class AdaptiveController;
class ConsentUtility;
class DataManager;
class DesktopAdClient;
class GameAdManager;
class LocalAttribution;
class LocalConsent;
class MyAnalytics;
class UIManager;

class AdServices final : public IFlowAds, public IFlowAnalytics {
public:
    struct Parts {
        engine::Application* app = nullptr;
        DataManager* data = nullptr;
        MyAnalytics* analytics = nullptr;
        AdaptiveController* adaptive = nullptr;
        engine::Node* uiNode = nullptr;     // the ad client's and the overlay's parent
        engine::Node* sceneRoot = nullptr;  // the ad placements' node
        // The consent question may be opened (not under autoplay or a script), once the
        // first game is on the table.
        bool mayAsk = true;
        std::function<bool()> tableReady;
    };
    explicit AdServices(Parts parts);
    ~AdServices() override;
    AdServices(const AdServices&) = delete;
    AdServices& operator=(const AdServices&) = delete;

    // Joins the placements to the panels (the bottom bar, the coin counter, the
    // question dialog) and starts the consent flow.
    void Attach(UIManager& ui);

    GameAdManager& Ads() const { return *ads_; }
    DesktopAdClient& Client() const { return *client_; }
    LocalConsent& Consent() const { return *consent_; }
    MyAnalytics& Analytics() const { return *parts_.analytics; }

    // IFlowAds.
    void ShowItNewGame() override;
    bool isShowItAD() const override;
    // IFlowAnalytics.
    void OnWinEvent() override;

private:
    void AskConsent(std::function<void(bool)> answer);
    engine::Node* MakeLoadingOverlay(engine::Node& parent);

    Parts parts_;
    UIManager* ui_ = nullptr;
    std::unique_ptr<LocalAttribution> attribution_;
    std::unique_ptr<LocalConsent> consent_;
    std::unique_ptr<ConsentUtility> consentFlow_;
    DesktopAdClient* client_ = nullptr;
    GameAdManager* ads_ = nullptr;
    engine::ViewGroup* loadingGroup_ = nullptr;
    engine::Text* loadingText_ = nullptr;
};

}  // namespace tripeaks
