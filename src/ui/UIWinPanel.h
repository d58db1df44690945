#pragma once
// The results of a won game: time, moves, score with the best score (this game's
// beside a new-record banner when it beat the best before), the layout's statistics in a short list, and
// the win reward of 10 coins. Every few wins a rewarded video raises the reward to
// 100. Closing leads to the new-game panel, or back to the daily calendar after a
// daily game.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"
#include "ui/UIPanel.h"

namespace engine {
class Button;
class Node;
class ScrollRect;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UICoinCount;

class UIWinPanel : public UIPanel {
public:
    static constexpr const char* CollectButton = "CollectButton";
    static constexpr const char* VideoButton = "VideoButton";
    static constexpr const char* tipsBtnName = "TipsButton";
    static constexpr const char* TimerStye = "00";
    static constexpr int Reward = 10;
    static constexpr int VideoReward = 100;

    UIPanelType Type() const override { return UIPanelType::win; }
    // The layout's best score before this game (the win state hands it in before the
    // panel opens); a higher score shows the new-record banner.
    void SetHightScore(int score) { hightScore = score; }
    int HightScore() const { return hightScore; }
    // The won game's time (whole seconds), moves and final score, shown at the next Open.
    void SetResults(int seconds, int moves, int score) { result = {seconds, moves, score}; }
    void Open() override;
    void Close() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Collect (also the back key's action here): pays 10 once per opening.
    void OnComClick();
    void OnVideoClick();
    void ShowTips();
    void HideTips();
    void ShowScrollbar();
    // Counts one win panel towards the next video offer; true when it is due and a
    // rewarded video is ready.
    bool CanShowVideoButton();
    bool VideoShown() const { return videoShown; }
    bool ButtonsEnabled() const;

    engine::Text *timeText = nullptr, *moveText = nullptr, *socreText = nullptr, *hightScoreText = nullptr;
    engine::Text *SWTText = nullptr, *FWMText = nullptr, *WCText = nullptr, *CWSText = nullptr, *HWSText = nullptr;
    engine::Text* coinText = nullptr;
    engine::Node* go_newRecord = nullptr;
    std::vector<engine::Node*> newRecordTfs;
    std::vector<engine::Vec3> origin;
    float wordJumpDuration = 0.12f;
    engine::Node* PointLight = nullptr;
    engine::Node* AdtiveLight = nullptr;
    std::vector<engine::Node*> particleSystems;
    engine::Button* closeButton = nullptr;
    engine::Button* videoButton = nullptr;
    engine::Node* buttonLight[2] = {nullptr, nullptr};
    engine::Node* X10Logo = nullptr;
    engine::Node* CoinOrigin = nullptr;
    UICoinCount* uiCoinCount = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    engine::ViewGroup* cg_scrollbar = nullptr;
    float scrollbarTimer = 0;
    engine::ViewGroup* tipsCg = nullptr;
    std::vector<engine::TweenRef> tweeners;
    bool IsVideoClick = false, isVideoOver = false, isFinish = false;

    void Update() override;

protected:
    void Init() override;

private:
    void ShowAni();
    // Flies `coins` and closes the panel once they have landed; `interstitial` gives the
    // ad its chance afterwards, `tip` the statistics tip after the first real win.
    void Pay(int coins, bool multiple, bool interstitial, bool tip);
    void SetEnabled(bool on);

    int hightScore = 0;
    struct {
        int seconds = 0, moves = 0, score = 0;
    } result;
    bool videoShown = false;
    bool waitingForVideo = false;
    bool tipsWatch = false;
};

}  // namespace tripeaks
