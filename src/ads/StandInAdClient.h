#pragma once
// The ad client of the desktop build until the ad SDK is in. By default it has no ad
// loaded: no rewarded video is offered and interstitials never show, so a player sees
// no placeholder ads. In simulate mode ("--ads simulate") it reports a loaded rewarded
// video; showing one covers the screen with a placeholder for 2 seconds, then reports
// the reward and the dismissal, so both outcomes of a video offer can be played.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/IAdPlacements.h"

namespace engine {
class ViewGroup;
}

namespace tripeaks {

class StandInAdClient : public engine::Component, public IAdPlacements {
public:
    enum class Mode { None, Simulate };
    static constexpr float VideoSeconds = 2.0f;

    explicit StandInAdClient(Mode mode) : mode(mode) {}
    // The mode named on the command line ("simulate"; anything else, logged, is none).
    static Mode ModeFromOption(const std::string& value);

    bool IsRewardLoaded() const override { return mode == Mode::Simulate && !showing; }
    void ShowRewardVideo(std::function<void()> finish, std::function<void()> dismiss) override;
    void ShowItWinAni() override {}
    void ShowItWinClose() override {}
    bool isShowItAD() const override { return false; }
    void UpdateBannerNotLogic(bool tableCovered) override { covered = tableCovered; }
    float GetBannerHeight() const override { return 0; }

    bool Showing() const { return showing; }
    // Closes a showing video at once without its reward (as a player skipping it).
    void SkipVideo();

    void Awake() override;
    void Update() override;

private:
    void End(bool rewarded);

    Mode mode;
    bool showing = false;
    bool covered = false;
    float left = 0;
    std::function<void()> onFinish, onDismiss;
    engine::ViewGroup* screen = nullptr;
};

}  // namespace tripeaks
