/*
 * Builds the toolkit's components from template settings. An Add function creates its component
 * first, then reads each setting and applies it at once; a problem is recorded with Fail and the
 * function carries on, so the caller learns of it from the settings, not from a return value.
 * Other nodes cannot be looked up yet at that point, so references to them are queued through
 * LinkNode, and work for later goes to AddFinisher. Those callbacks run after the Add function has
 * returned, so they hold copied strings and weak references, not references to its locals.
 */
#include "engine/content/EngineComponents.h"

#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/JsonNumber.h"
#include "engine/content/TemplateBuild.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewGroup.h"

namespace engine {
namespace {

// [left, right, top, bottom]
Padding ReadPadding(ComponentSettings& settings) {
    // All or nothing: a missing key gives the default padding, and so does a bad list such as [10,
    // 20, 5], which also records a failure.
    Padding padding;
    const nlohmann::json* value = settings.Raw("padding");
    if (!value) return padding;
    bool ok = value->is_array() && value->size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) ok = IsFloatNumber((*value)[i]);
    if (!ok) {
        settings.Fail("\"padding\" must be [left, right, top, bottom]");
        return padding;
    }
    padding = {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>(), (*value)[3].get<float>()};
    return padding;
}

// A reference to another node of the copy, resolved once the copy exists.
template <class Apply>
void LinkNode(TemplateBuild& build, const std::string& key, const std::string& path, Apply apply) {
    // Captured by value because the link outlives this call. `apply` runs only with a node that
    // was found, and its own result and error decide whether the link succeeded.
    build.AddLink([key, path, apply](TemplateBuild& b, std::string& error) {
        Node* target = b.Resolve(path);
        if (!target) {
            error = "\"" + key + "\" names no node: \"" + path + "\"";
            return false;
        }
        return apply(*target, error);
    });
}

void AddImage(Node& node, ComponentSettings& s, TemplateBuild& build) {
    auto* image = node.AddComponent<Image>();
    std::string reference = s.String("sprite");
    // An empty reference counts as no sprite and is not looked up.
    if (!reference.empty()) {
        std::string error;
        std::shared_ptr<Sprite> sprite = build.FindSprite(reference, error);
        if (!sprite) s.Fail(error);
        image->SetSprite(std::move(sprite));
    }
    image->SetColor(s.ColorValue("color", Color{}));
    image->SetType(s.Bool("sliced", false) ? Image::Type::Sliced : Image::Type::Simple);
    image->SetRaycastTarget(s.Bool("raycast", true));
    image->SetPreserveAspect(s.Bool("preserveAspect", false));
    image->SetFillCenter(s.Bool("fillCenter", true));
    // The setters below quietly clamp bad values; a template says so instead.
    const float pixelsPerUnit = s.Float("pixelsPerUnit", 1);
    // Written as a negated comparison so that a NaN would fail as well.
    if (!(pixelsPerUnit > 0)) s.Fail("\"pixelsPerUnit\" must be above 0");
    image->SetPixelsPerUnit(pixelsPerUnit);
    // Comes after SetSprite because it needs the picture; without one the setting has no effect.
    if (s.Bool("nativeSize", false) && image->GetSprite()) image->SetNativeSize();
}

void AddText(Node& node, ComponentSettings& s, TemplateBuild& build) {
    auto* text = node.AddComponent<Text>();
    std::string key = s.String("key");
    // The key stands in for a missing "text": with only the key "menu.play" the label starts out
    // reading "menu.play".
    text->SetText(s.String("text", key));
    const int fontSize = s.Int("fontSize", 32);
    if (fontSize < 1) s.Fail("\"fontSize\" must be at least 1");
    text->SetFontSize(fontSize);
    text->SetColor(s.ColorValue("color", Color{}));
    // The index from Choice is cast straight to the enum, so the names must stay in the order of
    // its enumerators. The defaults are 3, "auto", here and 1, "middle", below.
    text->SetHorizontalAlign(static_cast<HorizontalAlign>(s.Choice("align", {"left", "center", "right", "auto"}, 3)));
    text->SetVerticalAlign(static_cast<VerticalAlign>(s.Choice("valign", {"top", "middle", "bottom"}, 1)));
    text->SetWrap(s.Bool("wrap", true));
    text->SetLineSpacing(s.Float("lineSpacing", 1));
    text->SetLanguage(s.String("language"));
    // Labels rarely take touches themselves; the control around them does.
    text->SetRaycastTarget(s.Bool("raycast", false));
    if (!key.empty() && build.Registry().GetTextKeyHook()) {
        // The hook is copied now, so it must be set on the registry before the template is built;
        // a hook set later does not reach this label.
        ComponentRegistry::TextKeyHook hook = build.Registry().GetTextKeyHook();
        WeakRef<Node> where(&node);
        WeakRef<Text> label(text);
        build.AddFinisher([hook, where, label, key] {
            // The node or the label may be gone by the time this runs, and then the key is
            // dropped.
            if (where && label) hook(*where.Get(), *label.Get(), key);
        });
    }
}

void AddButton(Node& node, ComponentSettings& s, TemplateBuild&) {
    node.AddComponent<Button>()->SetInteractable(s.Bool("interactable", true));
}

void AddToggle(Node& node, ComponentSettings& s, TemplateBuild& build) {
    auto* toggle = node.AddComponent<Toggle>();
    toggle->SetInteractable(s.Bool("interactable", true));
    toggle->SetIsOnWithoutNotify(s.Bool("isOn", false));
    WeakRef<Toggle> self(toggle);
    // String runs before Has and notes the key as read. Has then tells a missing key from an empty
    // one: "" is still queued as a link, while a missing key means no group.
    if (std::string group = s.String("group"); s.Has("group")) {
        LinkNode(build, "group", group, [self](Node& target, std::string& error) {
            // The ToggleGroup is looked for only at link time, so it makes no difference whether
            // its node comes before or after the toggle in the template.
            auto* found = target.GetComponent<ToggleGroup>();
            if (!found) {
                error = "\"group\" names a node without a ToggleGroup: \"" + target.Name() + "\"";
                return false;
            }
            self->SetGroup(found);
            return true;
        });
    }
    // The picture shown while on (a check mark): active exactly while the toggle is on.
    if (std::string graphic = s.String("graphic"); s.Has("graphic")) {
        LinkNode(build, "graphic", graphic, [self](Node& target, std::string&) {
            WeakRef<Node> shown(&target);
            // The listener below hears only later changes, so the starting state is applied by
            // hand, taken from the toggle as it is when the link runs.
            target.SetActive(self->IsOn());
            // The listener belongs to the toggle and may outlast the picture's node, hence the
            // weak reference.
            self->OnValueChanged().AddListener([shown](bool on) {
                if (Node* node = shown.Get()) node->SetActive(on);
            });
            return true;
        });
    }
}

void AddToggleGroup(Node& node, ComponentSettings& s, TemplateBuild&) {
    node.AddComponent<ToggleGroup>()->SetAllowSwitchOff(s.Bool("allowSwitchOff", false));
}

void AddViewGroup(Node& node, ComponentSettings& s, TemplateBuild&) {
    auto* group = node.AddComponent<ViewGroup>();
    group->SetAlpha(s.Float("alpha", 1));
    group->SetInteractable(s.Bool("interactable", true));
    group->SetBlocksTouches(s.Bool("blocksTouches", true));
    group->SetIgnoreParentGroups(s.Bool("ignoreParentGroups", false));
}

void AddScrollRect(Node& node, ComponentSettings& s, TemplateBuild& build) {
    auto* scroll = node.AddComponent<ScrollRect>();
    scroll->SetInertia(s.Bool("inertia", true));
    scroll->SetDecelerationRate(s.Float("decelerationRate", 0.135f));
    scroll->SetElasticity(s.Float("elasticity", 0.1f));
    WeakRef<ScrollRect> self(scroll);
    // Recording the failure does not end the function: the link is still queued, with an empty
    // path.
    if (!s.Has("content")) s.Fail("\"content\" is required");
    LinkNode(build, "content", s.String("content"), [self](Node& target, std::string&) {
        self->SetContent(&target);
        return true;
    });
    // Optional, unlike "content": without the key no link is queued and the viewport is left as
    // the component has it.
    if (std::string viewport = s.String("viewport"); s.Has("viewport")) {
        LinkNode(build, "viewport", viewport, [self](Node& target, std::string&) {
            self->SetViewport(&target);
            return true;
        });
    }
}

void AddScrollBar(Node& node, ComponentSettings& s, TemplateBuild& build) {
    auto* bar = node.AddComponent<ScrollBar>();
    WeakRef<ScrollBar> self(bar);
    if (!s.Has("scroll")) s.Fail("\"scroll\" is required");
    // The target needs a ScrollRect of its own; one on its parent or child does not count, and the
    // error then gives the target's name.
    LinkNode(build, "scroll", s.String("scroll"), [self](Node& target, std::string& error) {
        auto* scroll = target.GetComponent<ScrollRect>();
        if (!scroll) {
            error = "\"scroll\" names a node without a scroll view: \"" + target.Name() + "\"";
            return false;
        }
        self->SetScroll(scroll);
        return true;
    });
}

void AddHorizontalLayout(Node& node, ComponentSettings& s, TemplateBuild&) {
    auto* row = node.AddComponent<HorizontalLayout>();
    row->SetPadding(ReadPadding(s));
    row->SetSpacing(s.Float("spacing", 0));
    row->SetReverseOrder(s.Bool("reverse", false));
    row->SetCenterRow(s.Bool("center", false));
}

void AddGridLayout(Node& node, ComponentSettings& s, TemplateBuild&) {
    auto* grid = node.AddComponent<GridLayout>();
    grid->SetCellSize(s.Vector2("cellSize", {100, 100}));
    grid->SetSpacing(s.Vector2("spacing", {}));
    int columns = s.Int("columns", 1);
    // A count of 0 or less is still passed on to the setter, but the failure stays recorded.
    if (columns < 1) s.Fail("\"columns\" must be at least 1");
    grid->SetColumnCount(columns);
    grid->SetPadding(ReadPadding(s));
    grid->SetFitHeight(s.Bool("fitHeight", false));
}

}  // namespace

// The names are what templates write, so renaming one breaks the templates that use it. Register
// replaces an existing entry, so a layer that wants its own version of a type has to register
// after this call.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register("Image", AddImage);
    registry.Register("Text", AddText);
    registry.Register("Button", AddButton);
    registry.Register("Toggle", AddToggle);
    registry.Register("ToggleGroup", AddToggleGroup);
    registry.Register("ViewGroup", AddViewGroup);
    registry.Register("ScrollRect", AddScrollRect);
    registry.Register("ScrollBar", AddScrollBar);
    // Reads no settings, so any key given to a RectClip is left for CheckAllRead to report.
    registry.Register("RectClip", [](Node& node, ComponentSettings&, TemplateBuild&) { node.AddComponent<RectClip>(); });
    registry.Register("TouchArea", [](Node& node, ComponentSettings& s, TemplateBuild&) {
        // Takes touches unless told otherwise, the opposite of the default for Text.
        node.AddComponent<EmptyGraphic>()->SetRaycastTarget(s.Bool("raycast", true));
    });
    registry.Register("HorizontalLayout", AddHorizontalLayout);
    registry.Register("GridLayout", AddGridLayout);
}

}  // namespace engine
