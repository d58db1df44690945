/*
 * Checks how touches find their target and what the target's components then hear. The first tests
 * call HitTest directly on root points turned into screen points by ScreenOf; the later ones send
 * mouse, finger and key events and run a frame so that handlers, buttons and the back key state
 * can be observed. Sibling order, clipping, rotation, scale and view groups decide which node is
 * hit, and the event then climbs from that node to a handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ViewGroup.h"

namespace {

using engine::Node;
using engine::PointerInput;
using engine::Vec2;

class InputTest : public testsupport::UiTestScene {};

// Records every pointer event it gets, by kind.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IDragHandler {
public:
    std::vector<std::string> seen;
    void OnPointerDown(engine::PointerEvent&) override { seen.push_back("down"); }
    void OnPointerUp(engine::PointerEvent&) override { seen.push_back("up"); }
    void OnPointerClick(engine::PointerEvent&) override { seen.push_back("click"); }
    void OnBeginDrag(engine::PointerEvent&) override { seen.push_back("begin"); }
    // Repeated drag events in a row are stored once, so the expected lists don't depend on how
    // many moves were delivered.
    void OnDrag(engine::PointerEvent&) override {
        if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
    }
    void OnEndDrag(engine::PointerEvent&) override { seen.push_back("end"); }
};

TEST_F(InputTest, HitTestingFindsTheFrontMostNodeThatTakesTouches) {
    // Back and Front overlap at the centre; Front is the later sibling, so drawn on top.
    Node* back = Box(Root(), "Back", {0, 0}, {200, 200});
    // Back covers x from -100 to 100 and Front from -50 to 150, so x = 20 lies in both. BackChild
    // covers -80 to -40, and its centre at -60 is left of Front.
    Node* front = Box(Root(), "Front", {50, 0}, {200, 200});
    Node* child = Box(*back, "BackChild", {-60, 0}, {40, 40});
    display->PrepareTree();

    struct Case {
        const char* what;
        Vec2 rootPoint;
        Node* expected;
    };
    const Case cases[] = {
        {"overlap goes to the later sibling", {20, 0}, front},
        {"only the back node there", {-90, 90}, back},
        {"a child is in front of its parent", {-60, 0}, child},
        {"outside everything", {180, 250}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf(c.rootPoint)), c.expected) << c.what;
    }

    // From here on the same overlapping point is tested while only Front's settings change: the
    // answer is Back when Front lets touches through and Front when it blocks.
    front->GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({20, 0})), back) << "a non-target image lets touches through";

    front->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* group = front->AddComponent<engine::ViewGroup>();
    group->SetBlocksTouches(false);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({20, 0})), back) << "a group that does not block lets them through";
    group->SetBlocksTouches(true);
    // Blocking is restored first so that transparency is the only thing that could let the touch
    // through.
    group->SetAlpha(0);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({20, 0})), front) << "a transparent group still blocks";

    front->SetActive(false);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({20, 0})), back) << "inactive nodes take nothing";
}

TEST_F(InputTest, HitTestingHonoursClipsRotationAndScale) {
    Node* viewport = Root().AddChild("Viewport");
    viewport->SetSize({100, 100});
    viewport->AddComponent<engine::RectClip>();
    // Inside covers y from 30 to 130 and the viewport from -50 to 50, so only the strip from 30 to
    // 50 can be touched. Both y = 40 and y = 70 lie on the image, but only the first survives the
    // clip.
    Node* inside = Box(*viewport, "Inside", {0, 80}, {100, 100});  // half of it outside the viewport
    display->PrepareTree();
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({0, 40})), inside);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({0, 70})), nullptr) << "clipped part takes no touch";

    // A tall thin bar turned by 90 degrees lies across the screen.
    Node* bar = Box(Root(), "Bar", {0, -200}, {20, 200});
    // Upright, the bar covers x -10 to 10 and y -300 to -100; turned, it covers x -100 to 100 and
    // y -210 to -190. The point (90, -200) is hit only after the turn, and (0, -150) only before
    // it.
    bar->SetLocalEulerAngles({0, 0, 90});
    display->PrepareTree();
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({90, -200})), bar);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({0, -150})), nullptr);
    // Scaled by 2 on x: reaches twice as far sideways.
    bar->SetLocalEulerAngles({0, 0, 0});
    // The half width of 10 becomes 40, so the edge lies between the two probes at x = 38 and x =
    // 42.
    bar->SetLocalScale({4, 1, 1});
    display->PrepareTree();
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({38, -200})), bar);
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({42, -200})), nullptr);
    // Seen edge-on (turned 90 degrees about y) it cannot be hit.
    bar->SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(PointerInput::HitTest(Root(), ScreenOf({0, -200})), nullptr);
}

TEST_F(InputTest, ButtonClicksOnlyOnReleaseInsideWithoutDragWhileInteractable) {
    Node* node = Box(Root(), "Ok", {0, 0}, {100, 60});
    auto* button = node->AddComponent<engine::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Vec2 c = ScreenOf({0, 0});

    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 1) << "press and release inside";

    // Press and release are given a frame each here, so the press is handled on its own before the
    // pointer turns up elsewhere.
    Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, c.x + 200, c.y);
    Frames(1);
    EXPECT_EQ(clicks, 1) << "released outside";

    Mouse(SDL_MOUSEBUTTONDOWN, c.x + 200, c.y);
    Frames(1);
    Mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
    Frames(1);
    EXPECT_EQ(clicks, 1) << "pressed outside, released inside";

    button->SetInteractable(false);
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 1) << "not interactable";
    button->SetInteractable(true);

    // The group sits on the button's own node, and its flag blocks clicks even though the button
    // itself is interactable again.
    auto* group = node->AddComponent<engine::ViewGroup>();
    group->SetInteractable(false);
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 1) << "under a non-interactable view group";
    group->SetInteractable(true);
    // With both flags restored the count moves from 1 to 2, which shows that the refused taps were
    // dropped and not kept for later.
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputTest, EventsBubbleToTheFirstHandlerAndADragCancelsTheClick) {
    Node* parent = Root().AddChild("Parent");
    parent->SetSize({300, 300});
    auto* recorder = parent->AddComponent<Recorder>();
    // Picture is the node that is hit, but it has no pointer handler, so the events climb to the
    // Recorder on Parent.
    Box(*parent, "Picture", {0, 0}, {100, 100});  // takes the touch, handles nothing
    Vec2 c = ScreenOf({0, 0});

    Tap(c.x, c.y);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"down", "up", "click"}));

    recorder->seen.clear();
    Mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    Mouse(SDL_MOUSEMOTION, c.x, c.y + 5);  // below the threshold: not yet a drag
    Mouse(SDL_MOUSEMOTION, c.x, c.y + 30);
    Mouse(SDL_MOUSEMOTION, c.x, c.y + 40);
    Mouse(SDL_MOUSEBUTTONUP, c.x, c.y + 40);
    Frames(1);
    // The release is reported before the end of the drag, and no click follows because the pointer
    // moved past the threshold. The moves to 30 and 40 can leave only one drag entry.
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
}

TEST_F(InputTest, OnlyTheFirstFingerIsFollowedAndTheBackKeyLastsOneFrame) {
    Node* node = Box(Root(), "Ok", {0, 0}, {100, 60});
    auto* recorder = node->AddComponent<Recorder>();
    // SDL gives finger positions as fractions of the window size, so the screen point is divided
    // by Width and Height.
    auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / Width;
        e.tfinger.y = p.y / Height;
        pump.Dispatch(e);
    };
    Vec2 c = ScreenOf({0, 0});
    finger(SDL_FINGERDOWN, 1, c);
    finger(SDL_FINGERDOWN, 2, c);  // a second finger while the first is down
    // The second finger lifts first. Had it been followed, the recorder would hold extra entries
    // or the press would end early.
    finger(SDL_FINGERUP, 2, c);
    finger(SDL_FINGERUP, 1, c);
    Frames(1);
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"down", "up", "click"}));

    // Escape and the Android back key are treated alike. No key-up event is sent, so the flag must
    // clear by itself on the second frame.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        pump.Dispatch(e);
        Frames(1);
        EXPECT_TRUE(display->Input().BackPressed()) << key;
        Frames(1);
        EXPECT_FALSE(display->Input().BackPressed()) << key;
    }
}

TEST_F(InputTest, EmptyGraphicTakesTouchesWithoutDrawing) {
    Node* below = Box(Root(), "Below", {0, 0}, {100, 100});
    auto* button = below->AddComponent<engine::Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Blocker is the later sibling and larger than the button, so it lies in front of it and takes
    // the tap.
    Node* blocker = Root().AddChild("Blocker");
    blocker->SetSize({400, 600});
    blocker->AddComponent<engine::EmptyGraphic>();
    Vec2 c = ScreenOf({0, 0});
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(display->Drawer().GraphicsDrawn(), 2);
    // Removing the blocker lets the same tap through, which proves that it was what stopped the
    // first one.
    blocker->SetActive(false);
    Tap(c.x, c.y);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
