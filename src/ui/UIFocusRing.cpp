/*
 * Builds eight image bars once and only moves, resizes and toggles them afterwards: four dark ones
 * beneath four bright ones. Each Show recomputes the whole frame from the rectangle and line
 * thickness, so it may be called repeatedly as the target moves.
 */
#include "ui/UIFocusRing.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace tripeaks {
namespace {
constexpr engine::Color kEdge{0.05f, 0.07f, 0.12f, 0.85f};
constexpr engine::Color kLine{1.0f, 0.86f, 0.30f, 1.0f};
}  // namespace

UIFocusRing::UIFocusRing(engine::Node& parent, const char* name) {
    node = parent.AddChild(name);
    // Bars 0..3 are the dark edge (drawn first), 4..7 the bright line over it.
    for (int i = 0; i < 8; ++i) {
        bars[i] = node->AddChild("Bar" + std::to_string(i));
        auto* image = bars[i]->AddComponent<engine::Image>();
        image->SetColor(i < 4 ? kEdge : kLine);
        image->SetRaycastTarget(false);
    }
    node->SetActive(false);
}

void UIFocusRing::Show(engine::Vec2 center, engine::Vec2 size, float thickness) {
    node->SetAnchoredPosition(center);
    auto place = [](engine::Node* bar, engine::Vec2 at, engine::Vec2 extent) {
        bar->SetAnchoredPosition(at);
        bar->SetSize(extent);
    };
    const float edge = thickness * 0.5f;
    for (int layer = 0; layer < 2; ++layer) {
        // The bright line sits just outside the rectangle; the edge wraps it on both sides.
        const float t = layer == 0 ? thickness + 2 * edge : thickness;
        // For a 100 by 50 rectangle and thickness 4, x is 52 and y is 27: the bright right bar
        // covers 50 to 54, the dark one 48 to 56.
        const float w = size.x + 2 * thickness;
        const float h = size.y + 2 * thickness;
        const float x = (size.x + thickness) / 2;
        const float y = (size.y + thickness) / 2;
        engine::Node** four = bars + layer * 4;
        // The added t - thickness lengthens the dark bars to fill the corners: 108 + 4 = 112
        // reaches 56 each way, the side bars' outer edge.
        place(four[0], {0, y}, {w + (t - thickness), t});
        place(four[1], {0, -y}, {w + (t - thickness), t});
        place(four[2], {-x, 0}, {t, h + (t - thickness)});
        place(four[3], {x, 0}, {t, h + (t - thickness)});
    }
    node->SetActive(true);
}

void UIFocusRing::Hide() { node->SetActive(false); }

bool UIFocusRing::Shown() const { return node->ActiveSelf(); }

}  // namespace tripeaks
