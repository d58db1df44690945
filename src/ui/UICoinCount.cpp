/*
 * Slides a coin counter in and out for the panels that hold it, and animates payments into it.
 * CoinAni stores the new balance at once and records the amount as owed; Update shows the balance
 * less owed, moves the flights and lowers owed as coins land, so the number catches up with the
 * store. Open and Close count holders and start a slide, whose direction Slide reads from the
 * group's touch state. While the counter takes touches, Update also looks regularly for a rewarded
 * video to offer.
 */
#include "ui/UICoinCount.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "presentation/AdaptiveController.h"
#include "ui/IAdPlacements.h"
#include "ui/IUIGameHost.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UILanMenu.h"
#include "ui/UIManager.h"
#include "ui/UIPanel.h"
#include "ui/UIText.h"

namespace tripeaks {
namespace {
constexpr float kVideoCheck = 0.5f;
constexpr int kVideoCoins = 60;
constexpr const char* kVideoKey = "是否观看一个短视频来获取60金币？";  // lang-key: "是否观看一个短视频来获取60金币？"
}  // namespace

void UICoinCount::Init() {
    std::vector<engine::Text*> texts;
    GetNode().GetComponentsInChildren(texts, true);
    if (!texts.empty()) text = texts.front();
    target = Find("Icon");
    if (engine::Node* badge = Find("Add")) addCG = badge->GetComponent<engine::ViewGroup>();
    if (engine::Node* layer = Find("Coins"))
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            coins.push_back(layer->Child(i));
            // Zero scale is how a coin picture is hidden between flights; Update scales it up in
            // flight and back to zero on landing.
            layer->Child(i)->SetLocalScale({0, 0, 1});
        }
    // Parked at OutX, so the first Open has the full way to slide.
    GetNode().SetAnchoredPosition({OutX, GetNode().AnchoredPosition().y});
    HideAdd();
    UpdateText(Manager().Host().CoinsCount());
}

void UICoinCount::Open() {
    if (references == 0) {
        canvasGroup->Show(true);
        checkNextFrame = true;
        // If the counter is still sliding out, the running slide is kept: the touch state set
        // above reverses it from where it is, without a jump to the outer edge.
        if (!sliding) {
            sliding = true;
            slideFirstFrame = true;
        }
    }
    ++references;
    GetNode().SetAsLastSibling();
}

void UICoinCount::Close() {
    // A Close without a matching Open is ignored, so the holder count never drops below zero.
    if (references <= 0) return;
    if (--references > 0) return;
    // Touches stop at once, which also tells Slide to move outwards. The alpha stays until the
    // slide ends, or the counter would vanish before moving.
    canvasGroup->SetBlocksTouches(false);
    canvasGroup->SetInteractable(false);
    if (!sliding) {
        sliding = true;
        slideFirstFrame = true;
    }
}

void UICoinCount::UpdateText(int count) {
    shown = count;
    if (text) text->SetText(std::to_string(count));
}

void UICoinCount::HideAdd() {
    if (addCG) addCG->SetAlpha(0);
}

float UICoinCount::cureveY(float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    // Fast at first, slow at the end: p = 0.5 gives 1 - 0.125 = 0.875. As x moves evenly, a coin
    // has done 87.5% of its height at half its width, which bends the path into an arc.
    return 1 - (1 - p) * (1 - p) * (1 - p);
}

// Gives the node's origin in the space of the coins' parent, because flights set the coins' local
// positions. Start and target must both go through here to be comparable.
engine::Vec2 UICoinCount::InCoinSpace(const engine::Node& node) const {
    const engine::Node* layer = coins.empty() ? &GetNode() : coins.front()->Parent();
    return engine::RectLayout::TransformPoint(node, {0, 0}, *layer);
}

float UICoinCount::CoinAni(const engine::Node& CoinOrigin, int count, bool Multiple) {
    IUIGameHost& host = Manager().Host();
    // The whole payment is one change of the store, made before anything flies.
    host.SetCoinsCount(Utility::Add(host.CoinsCount(), count));
    if (coins.empty() || count <= 0) return 0;  // no pictures to fly: shown at once
    // Update subtracts this from the balance, so the sum just stored does not show before the
    // coins land.
    owed = Utility::Add(owed, count);
    const engine::Vec2 from = InCoinSpace(CoinOrigin);
    const float fromScale = CoinOrigin.LocalScale().x;
    if (!Multiple) {
        flights.push_back({coins.front(), 0, 0, count, from, fromScale, false});
        return intervalTime + moveTime;
    }
    const int n = static_cast<int>(coins.size());
    // Integer division, with the remainder going to the last coin: 100 over 8 coins gives seven
    // shares of 12 and one of 16. With fewer coins paid than pictures, such as 3 over 8, the
    // shares are 0 and the last carries all 3. The shares always add up to count, so owed comes
    // out even.
    const int share = count / n;
    for (int i = 0; i < n; ++i)
        flights.push_back({coins[static_cast<std::size_t>(i)], intervalTime * static_cast<float>(i), 0,
                           i + 1 < n ? share : count - share * (n - 1), from, fromScale, false});
    // Takes off one interval apart: 8 coins start at 0 to 0.7 s and the last lands at about 1.2 s.
    // The result, 1.3 s, includes one further interval.
    return intervalTime * static_cast<float>(n) + moveTime;
}

void UICoinCount::OnButtonClick(const std::string&) {
    // The badge's alpha decides whether there is an offer; a tap without a visible badge does
    // nothing.
    if (!addCG || addCG->Alpha() <= 0) return;
    UIManager& ui = Manager();
    auto* confirm = ui.GetPanel<UIConfirmPanel>(UIPanelType::confirm);
    if (!confirm) return;
    // The callbacks run later, so they hold the manager and look the panels up again by type
    // instead of keeping this counter's pointer.
    UIManager* manager = &ui;
    confirm->SetConfirmYesEvent([] { return UIText::Format(kVideoKey, {std::to_string(kVideoCoins)}); },
                                [manager] {
                                    if (auto* counter = manager->GetPanel<UICoinCount>(UIPanelType::coincount))
                                        counter->HideAdd();
                                    manager->Ads().ShowRewardVideo(
                                        [manager] {
                                            if (auto* get = manager->GetPanel<UIGetCoinPanel>(UIPanelType::getcoin)) {
                                                // Set before opening, so the panel already has its
                                                // amount when it appears.
                                                get->Count = kVideoCoins;
                                                manager->Open(UIPanelType::getcoin);
                                            }
                                        },
                                        [] {});
                                });
    ui.Open(UIPanelType::confirm);
}

void UICoinCount::CheckVideo() {
    // This method just lights the badge; HideAdd is what puts it out. A lit badge needs no further
    // check.
    if (!addCG || addCG->Alpha() > 0) return;
    if (Manager().GetTop() == UIPanelType::theme && Manager().Ads().IsRewardLoaded()) addCG->SetAlpha(1);
}

float UICoinCount::InX() const {
    // With the side menu along the right edge (landscape, right-handed) the counter
    // stops beside it rather than over its buttons.
    const AdaptiveController* adaptive = Manager().Context().adaptive;
    return adaptive && adaptive->CurrentLayout() == 2 ? -UILanMenu::kThickness : 0.0f;
}

void UICoinCount::Slide(float dt) {
    engine::Node& node = GetNode();
    const bool in = canvasGroup->BlocksTouches();
    const float inX = InX();
    float x = node.AnchoredPosition().x;
    if (slideFirstFrame) {
        slideFirstFrame = false;
        // The step is fixed on the first frame from that frame's dt. With inX 0, an animation time
        // of 0.3 s and a dt of 0.02 s it is 330 / 0.3 * 0.02 = 22 units a frame. The lower bound
        // of 0.01 avoids a division by zero.
        slideStep = (OutX - inX + 10.0f) / std::max(Manager().PanelAniTime(), 0.01f) * dt;
        // Starts one unit inside the range, because the test below takes a position on either end
        // as arrived.
        x = in ? OutX - 1 : inX + 1;
    } else {
        x += in ? -slideStep : slideStep;
    }
    // Leaving the range at either end finishes the slide. The last step may overshoot, so the
    // exact end position is set below.
    if (x > inX && x < OutX) {
        node.SetAnchoredPosition({x, node.AnchoredPosition().y});
        return;
    }
    sliding = false;
    node.SetAnchoredPosition({in ? inX : OutX, node.AnchoredPosition().y});
    if (!in) {
        canvasGroup->SetAlpha(0);
        HideAdd();
    }
}

void UICoinCount::Update() {
    const float dt = engine::Engine::Instance().GetTime().DeltaTime();
    const int balance = Manager().Data().CoinCount();
    // With nothing in the air nothing can be owed, so the number shown always settles on the
    // stored balance.
    if (flights.empty()) owed = 0;
    // A balance of 160 with 60 still flying shows 100. The clamp keeps the number from going
    // negative if coins are spent during the flight.
    const int showing = owed > 0 ? std::max(0, balance - owed) : balance;
    if (showing != shown) UpdateText(showing);
    if (sliding) Slide(dt);
    // A layout change while shown moves it to its place in the new layout.
    if (!sliding && canvasGroup->BlocksTouches() && GetNode().AnchoredPosition().x != InX())
        GetNode().SetAnchoredPosition({InX(), GetNode().AnchoredPosition().y});
    if (canvasGroup->BlocksTouches()) {
        timer += dt;
        // The first update after opening checks at once; from then on it happens every half
        // second.
        if (checkNextFrame || timer >= kVideoCheck) {
            checkNextFrame = false;
            timer = 0;
            CheckVideo();
        }
    }
    if (flights.empty()) return;
    const engine::Vec2 to = target ? InCoinSpace(*target) : engine::Vec2{};
    const float toScale = target ? target->LocalScale().x : 1.0f;
    for (Flight& f : flights) {
        // A waiting coin is skipped until its delay runs out, and then starts moving in that same
        // frame.
        if (f.delay > 0) {
            f.delay -= dt;
            if (f.delay > 0) continue;
        }
        f.t += dt;
        const float p = std::min(f.t / moveTime, 1.0f);
        const float s = f.fromScale + (toScale - f.fromScale) * p;
        f.coin->SetLocalScale({s, s, 1});
        f.coin->SetLocalPosition({f.from.x + (to.x - f.from.x) * p, f.from.y + (to.y - f.from.y) * cureveY(p),
                                  f.coin->LocalPosition().z});
        f.started = true;
    }
    // Landed coins show their share.
    auto landed = std::stable_partition(flights.begin(), flights.end(),
                                        [this](const Flight& f) { return f.t < moveTime; });
    for (auto it = landed; it != flights.end(); ++it) {
        it->coin->SetLocalScale({0, 0, 1});
        // The text was already refreshed earlier in this Update, so the landed share appears on
        // the next frame.
        owed = std::max(0, owed - it->share);
    }
    flights.erase(landed, flights.end());
}

}  // namespace tripeaks
