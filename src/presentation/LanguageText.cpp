/*
 * Connects text controls to the language tables, from template settings to the displayed string.
 * The registered builders create the components, and a keyed text gets a LanguageText through
 * FollowKey. Awake shows a text early if a table is in, and Start subscribes to later loads. Both
 * go through the virtual OnLanguageChange, so a derived class changes what is shown by overriding
 * that alone.
 */
#include "presentation/LanguageText.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/TemplateBuild.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "presentation/LanguageHightForText.h"
#include "presentation/LanguageManager.h"
#include "presentation/LanguageMirror.h"
#include "presentation/LanguageRemoveText.h"
#include "presentation/TextFit.h"

namespace tripeaks {
namespace {

std::string RequiredKey(engine::ComponentSettings& settings) {
    if (!settings.Has("key")) settings.Fail("\"key\" is required");
    return settings.String("key");
}

// A text control's own key: it shows that key's text once the copy is in the scene,
// unless the node carries a language component of its own.
void FollowKey(engine::Node& node, const std::string& key) {
    if (!node.GetComponent<LanguageText>()) node.AddComponent<LanguageText>(key);
}

void AddTextFit(engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild& build) {
    auto* text = node.AddComponent<TextFit>();
    const std::string key = s.String("key");
    // Without a "text" setting the control holds its key until a lookup replaces it.
    text->SetText(s.String("text", key));
    text->SetFontSize(s.Int("fontSize", 32));
    text->SetColor(s.ColorValue("color", engine::Color{}));
    text->SetHorizontalAlign(
        static_cast<engine::HorizontalAlign>(s.Choice("align", {"left", "center", "right", "auto"}, 3)));
    text->SetVerticalAlign(static_cast<engine::VerticalAlign>(s.Choice("valign", {"top", "middle", "bottom"}, 1)));
    text->SetWrap(s.Bool("wrap", true));
    text->SetLineSpacing(s.Float("lineSpacing", 1));
    text->SetLanguage(s.String("language"));
    text->SetRaycastTarget(s.Bool("raycast", false));
    if (key.empty()) return;
    // FollowKey is left to a finisher so that a language component added to the node after this
    // one still counts. The weak reference covers a node destroyed before then.
    engine::WeakRef<engine::Node> where(&node);
    build.AddFinisher([where, key] {
        if (engine::Node* n = where.Get()) FollowKey(*n, key);
    });
}

}  // namespace

void LanguageText::RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register("LanguageText", [](engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild&) {
        node.AddComponent<LanguageText>(RequiredKey(s));
    });
    registry.Register("LanguageHightForText",
                      [](engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild&) {
                          node.AddComponent<LanguageHightForText>(RequiredKey(s));
                      });
    registry.Register("LanguageRemoveText",
                      [](engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild&) {
                          std::string key = RequiredKey(s);
                          // With the default 0 only leading spaces are trimmed.
                          node.AddComponent<LanguageRemoveText>(std::move(key), s.Int("removeLast", 0));
                      });
    registry.Register("LanguageMirror", [](engine::Node& node, engine::ComponentSettings&, engine::TemplateBuild&) {
        node.AddComponent<LanguageMirror>();
    });
    registry.Register("TextFit", AddTextFit);
    // Gives plain engine texts that name a key the same treatment as AddTextFit gives its own.
    registry.SetTextKeyHook([](engine::Node& node, engine::Text&, const std::string& key) { FollowKey(node, key); });
}

void LanguageText::Awake() {
    text = GetNode().GetComponent<engine::Text>();
    // A copy made in the middle of a frame starts only in the next one; with a table in,
    // it shows its text from the first frame it is drawn instead of its key.
    lm = LanguageManager::Instance;
    // This shows the text without subscribing; Start does that.
    if (LanguageManager* manager = lm.Get(); manager && manager->HaveData()) OnLanguageChange();
}

void LanguageText::Start() {
    // A template may list the text control after this component.
    if (!text) text = GetNode().GetComponent<engine::Text>();
    if (!text) engine::Log::Error("LanguageText without a text control: " + GetNode().Path());
    lm = LanguageManager::Instance;
    // Without a manager there is nothing to subscribe to, and the control keeps the text it was
    // built with.
    if (!lm) {
        engine::Log::Error("LanguageText without a language manager: " + key);
        return;
    }
    lm->AddOnLanguageChange([this] { OnLanguageChange(); }, Handle());
    // Needed even after Awake: a table may have arrived before the listener was registered, or the
    // control may have been found only just now.
    if (lm->HaveData()) OnLanguageChange();
}

std::string LanguageText::LookedUp() const {
    // The weak reference is checked at each lookup, since the manager may be destroyed before this
    // text.
    if (LanguageManager* manager = lm.Get()) return manager->GetString(key);
    return key;
}

void LanguageText::OnLanguageChange() {
    if (engine::Text* control = text.Get()) control->SetText(LookedUp());
}

}  // namespace tripeaks
