#pragma once
// The small, calm tag on the table that says whether the game can still be won: a
// coloured dot and a short text under the stock (green: winnable, amber: not winnable
// any more, grey: still thinking or unknown). When the game is lost and a winnable
// position lies back on the line, a button beside it offers "Go back to the last
// winnable position". It lies in the table layer (screen pixels) below the stock's
// first card, sized from the interface scale, and never takes a touch except on its
// button.
//
// Built in code on its own node; the sprites come from the interface bundle.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class Sprite;
class Text;
}  // namespace engine

namespace tripeaks {

class UIWinnableTag : public engine::Component {
public:
    enum class Look { Winnable, Lost, Thinking, Unknown };

    // lang-key: "还能赢"
    static constexpr const char* keyWinnable = "还能赢";
    // lang-key: "已经赢不了了"
    static constexpr const char* keyLost = "已经赢不了了";
    // lang-key: "还在想…"
    static constexpr const char* keyThinking = "还在想…";
    // lang-key: "不确定能否赢"
    static constexpr const char* keyUnknown = "不确定能否赢";
    // lang-key: "回到最后能赢的局面"
    static constexpr const char* keyRewind = "回到最后能赢的局面";

    struct Sprites {
        std::shared_ptr<engine::Sprite> bar, dot, button;
    };
    // Where the tag goes: the stock's first card (centre, table pixels), the card
    // size, the interface scale and whether the stock lies on the right.
    struct Place {
        engine::Vec3 stock{};
        engine::Vec2 card{};
        float scale = 1;
        bool stockOnRight = false;
    };

    UIWinnableTag(Sprites sprites, std::function<Place()> place, std::function<void()> rewind);

    // Shows the tag with `look` (and the button when `offerRewind`), or hides both.
    void Show(bool show, Look look, bool offerRewind);
    bool Shown() const;
    bool RewindOffered() const;
    // The button, for taps and tests; null before Awake.
    engine::Button* RewindButton() const { return button; }
    // The text shown now.
    std::string Caption() const;

    void Awake() override;
    void LateUpdate() override;

private:
    void Build();
    void Refresh();
    void Arrange();

    Sprites sprites;
    std::function<Place()> place;
    std::function<void()> rewind;
    Look look = Look::Thinking;
    bool shown = false;
    bool offer = false;
    engine::Node* tag = nullptr;
    engine::Image* dot = nullptr;
    engine::Text* label = nullptr;
    engine::Node* buttonNode = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonLabel = nullptr;
};

}  // namespace tripeaks
