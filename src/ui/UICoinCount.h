#pragma once
// The coin counter at the top-right edge (beside the side menu when that runs along
// the right edge): slides in while any coin panel holds it
// (reference counted) and out when the last lets go, shows a "free" video badge over
// the theme panel when a rewarded video is ready, and pays coins by flying coin
// pictures along an arc into it. A payment is stored whole when the coins take off
// (one change, so a kill in mid-flight loses none); the number shown counts up by each
// coin's share as it lands.

#include <vector>

#include "engine/core/Math.h"
#include "ui/UIPanelBase.h"

namespace engine {
class Node;
class Text;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UICoinCount : public UIPanelBase {
public:
    static constexpr float OutX = 320.0f;

    UICoinCount() { forChild = false; }
    UIPanelType Type() const override { return UIPanelType::coincount; }

    // One more holder; the first slides the counter in.
    void Open() override;
    // One holder less; the last slides it out.
    void Close() override;
    // A tap on the counter: the video offer while the badge shows.
    void OnButtonClick(const std::string& buttonName) override;
    void UpdateText(int count);
    // Stores `count` more coins at once and flies coins from `CoinOrigin`: one coin
    // carrying all (Multiple false) or every coin an equal share, the last one the rest.
    // The number shown grows as each lands. Seconds until the last lands.
    float CoinAni(const engine::Node& CoinOrigin, int count, bool Multiple);
    // Hides the video badge.
    void HideAdd();
    // Vertical progress of a flight at progress p (0..1): rises early for an arc.
    static float cureveY(float p);

    engine::Text* text = nullptr;
    std::vector<engine::Node*> coins;
    engine::Node* target = nullptr;
    float moveTime = 0.5f;
    float intervalTime = 0.1f;
    int references = 0;
    engine::ViewGroup* addCG = nullptr;
    float timer = 0;

    bool Sliding() const { return sliding; }
    bool Flying() const { return !flights.empty(); }
    // The number the counter shows now (the stored count less the coins in the air).
    int Shown() const { return shown; }

    void Update() override;

protected:
    void Init() override;

private:
    struct Flight {
        engine::Node* coin;
        float delay;
        float t;
        int share;
        engine::Vec2 from;
        float fromScale;
        bool started;
    };
    void Slide(float dt);
    // Anchored x of the shown counter in the current layout.
    float InX() const;
    void CheckVideo();
    engine::Vec2 InCoinSpace(const engine::Node& node) const;

    std::vector<Flight> flights;
    bool sliding = false;
    bool slideFirstFrame = false;
    float slideStep = 0;
    bool checkNextFrame = false;
    int shown = -1;
    // Coins already stored but still in the air: not shown yet.
    int owed = 0;
};

}  // namespace tripeaks
