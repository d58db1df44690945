#pragma once
// The get-coin panel, an overlay: presents a video reward of `Count` coins under a
// turning light and pays it with flying coins when collected, once per opening.

#include "engine/tween/TweenHandle.h"
#include "ui/UIPanelBase.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace tripeaks {

class UICoinCount;

class UIGetCoinPanel : public UIPanelBase {
public:
    static constexpr const char* CollectButton = "CollectButton";

    UIPanelType Type() const override { return UIPanelType::getcoin; }
    void Open() override;
    void Close() override;
    void OnButtonClick(const std::string& buttonName) override;
    // Collect: only while the button is enabled.
    void OnClick();

    engine::Button* button = nullptr;
    engine::Node* CoinOrigin = nullptr;
    engine::Node* lightTr = nullptr;
    engine::Text* coinCountText = nullptr;
    engine::TweenHandle tween;
    UICoinCount* uiCoinCount = nullptr;
    int Count = 0;

protected:
    void Init() override;
};

}  // namespace tripeaks
