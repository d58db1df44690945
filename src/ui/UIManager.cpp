/*
 * Builds the interface layers and runs the flow of panels above the table. Awake makes the layers,
 * then the bars in LayerBase; Init comes after it and ties the bars to the screen layout. GetPanel
 * makes a panel through LoadTemplate, Instantiate and a registered factory and caches it in
 * dicPanel, while the stack holds the open ones with the front panel at its back. Open and Close
 * keep the mask and the ad banner in step with that stack. A won game passes through WinAni and
 * WinUI to Update, which opens the results once waitingForAd is set and no interstitial shows.
 */
#include "ui/UIManager.h"

#include <vector>

#include "data/DataManager.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"
#include "presentation/AdaptiveController.h"
#include "presentation/AdaptiveElement.h"
#include "presentation/AdaptiveElementTemplate.h"
#include "presentation/LanguageText.h"
#include "ui/IAdPlacements.h"
#include "ui/IUIGameHost.h"
#include "ui/OutgoingLinks.h"
#include "ui/UIAutoButton.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIFeedbackPanel.h"
#include "ui/UILanMenu.h"
#include "ui/UIMessage.h"
#include "ui/UIModeTip.h"
#include "ui/UIPanelFactories.h"
#include "ui/UITopPanel.h"
#include "ui/UIWindowFit.h"
#include "ui/UIWinAni.h"

namespace tripeaks {

UIManager* UIManager::instance = nullptr;

namespace {
constexpr int kCanvasPriority = -1000;
// Seconds from taking a template out of a bundle to unloading that bundle. Panels, the toast and
// the celebration are kept once made, so showing them again needs no bundle.
constexpr float kPanelBundleUnload = 10.0f;
constexpr float kSmallBundleUnload = 3.0f;
constexpr float kWinAniBundleUnload = 5.0f;

// Anchors on opposite corners with no extra size make the layer follow its parent's size. Layers
// made later draw over earlier ones, so the order of the calls counts.
engine::Node* StretchedLayer(engine::Node& parent, const char* name) {
    engine::Node* layer = parent.AddChild(name);
    layer->Rect().anchorMin = {0, 0};
    layer->Rect().anchorMax = {1, 1};
    layer->SetSize({0, 0});
    return layer;
}
}  // namespace

// The component registry and the panel factories must be filled before Awake, because BuildHud
// already instantiates a template there.
UIManager::UIManager(Parts p) : parts(p) {
    engine::RegisterEngineComponents(registry);
    RegisterAdaptiveComponents(registry);
    LanguageText::RegisterComponents(registry);
    RegisterPanels();
}

UIManager::~UIManager() {
    if (instance == this) instance = nullptr;
}

void UIManager::Awake() {
    // The first manager to awake holds the static pointer; the destructor and OnDestroy clear it
    // only if it is their own, so a second manager going away leaves it alone.
    if (!instance) instance = this;
    engine::Node& root = GetNode();
    root.Rect().anchorMin = {0, 0};
    root.Rect().anchorMax = {1, 1};
    root.SetSize({0, 0});
    // Drawing order: the game screen's pieces, the celebration, panels, daily, toast.
    LayerBase = StretchedLayer(root, "LayerBase");
    LayerWinAni = StretchedLayer(root, "LayerWinAni");
    LayerPanel = StretchedLayer(root, "LayerPanel");
    LayerDaily = StretchedLayer(root, "LayerDaily");
    LayerMessge = StretchedLayer(root, "LayerMessge");
    // The interface canvas follows the layout's scale; it is set before anything else
    // hears of a new layout, since they read the canvas size.
    FitCanvas();
    if (parts.adaptive) scaleToken = parts.adaptive->AddLinser([this](int, float) { FitCanvas(); }, kCanvasPriority);
    BuildHud();
}

// Runs at Awake, on each layout change and in every Update. Without an adaptive controller the
// scale is 1; a scale of zero or less leaves the canvas as it was.
void UIManager::FitCanvas() {
    auto* root = GetNode().GetComponentInParent<engine::UiRoot>();
    const float scale = parts.adaptive ? parts.adaptive->CurrentScale() : 1.0f;
    if (root && scale > 0) root->SetScale(scale);
}

// The listeners capture this, so they must be removed before the manager goes. Zero means not
// registered, which makes a second call harmless to the tokens.
void UIManager::OnDestroy() {
    if (scaleToken && parts.adaptive) parts.adaptive->RemoveLinser(scaleToken);
    scaleToken = 0;
    if (layoutToken && parts.adaptive) parts.adaptive->RemoveLinser(layoutToken);
    layoutToken = 0;
    if (instance == this) instance = nullptr;
}

// Replaces an earlier factory of the same kind, but a panel already in dicPanel stays as it was
// made.
void UIManager::RegisterPanel(UIPanelType type, PanelFactory factory) { factories[type] = std::move(factory); }

void UIManager::RegisterPanels() {
    for (auto& [type, factory] : UIPanelFactories::All()) RegisterPanel(type, factory);
}

void UIManager::LoadPanelRes() {
    if (panelResLoaded || !parts.library) return;
    // A failed load leaves the flag false, so the next LoadTemplate tries again.
    panelResLoaded = parts.library->Load("panelres") != nullptr;
}

std::shared_ptr<const engine::Template> UIManager::LoadTemplate(const std::string& bundleName, const std::string& name,
                                                                float unloadAfter) {
    if (!parts.library) return nullptr;
    LoadPanelRes();
    engine::Bundle* bundle = parts.library->Load(bundleName);
    if (!bundle) return nullptr;
    std::shared_ptr<const engine::Template> found = bundle->LoadTemplate(name);
    if (bundleName != "panelres") {
        engine::BundleLibrary* library = parts.library;
        // The callback holds the library and a copy of the name, not the manager's members. The
        // shared bundle is left out above, since templates from the other bundles rely on it
        // staying loaded.
        DelayManager::Instance().DelayCallBack(
            unloadAfter, [library, bundleName] { library->Unload(bundleName); }, *this);
    }
    return found;
}

engine::Node* UIManager::Instantiate(const engine::Template& source, engine::Node& parent) {
    engine::BundleLibrary* library = parts.library;
    // The library is used without a null test: each source passed in comes from LoadTemplate,
    // which returns null when there is no library.
    engine::TemplateInstantiator instantiator(registry, [library](std::string_view ref, std::string& error) {
        return library->TrySpriteByRef(ref, error);
    });
    engine::Node* copy = instantiator.Instantiate(source, parent);
    if (!copy || !parts.adaptive) return copy;
    std::vector<AdaptiveElement*> elements;
    copy->GetComponentsInChildren(elements, true);
    // The layout listeners may have been told long before this copy existed, so its elements are
    // placed for the current layout by hand.
    for (AdaptiveElement* element : elements) element->SetRectTransform(parts.adaptive->CurrentLayout(), 0);
    return copy;
}

void UIManager::BuildHud() {
    std::shared_ptr<const engine::Template> hud = LoadTemplate("hud", "hud", kSmallBundleUnload);
    engine::Node* copy = hud ? Instantiate(*hud, *LayerBase) : nullptr;
    if (!copy) {
        engine::Log::Error("UIManager: the game screen's bars could not be made");
        // The bar pointers stay null after this, which is why their users test them first.
        return;
    }
    if (engine::Node* n = copy->Find("BottomPanel/BottomBacking")) BottomCg = n->GetComponent<engine::ViewGroup>();
    if (engine::Node* n = copy->Find("TopPanel")) uiTopPanel = n->AddComponent<UITopPanel>(*this);
    if (engine::Node* n = copy->Find("BottomPanel")) uiBottomPanel = n->AddComponent<UIBottomPanel>(*this);
    // Must come before the mode label below, which is added to this component's texts.
    if (engine::Node* n = copy->Find("ModeTip")) uiModeTip = n->AddComponent<UIModeTip>(*this);
    // The landscape mode box in the top bar names the mode too.
    if (engine::Node* n = copy->Find("TopPanel/ModeBox/ModeLabel"); n && uiModeTip)
        if (auto* label = n->GetComponent<engine::Text>()) uiModeTip->texts.push_back(label);
    if (engine::Node* n = copy->Find("AutoButton")) uiAutonButton = n->AddComponent<UIAutoButton>(*this);
    if (engine::Node* n = copy->Find("LanMenu")) uiLanMenu = n->AddComponent<UILanMenu>(*this);
}

void UIManager::Init() {
    if (uiTopPanel) uiTopPanel->Init();
    if (uiBottomPanel) uiBottomPanel->Init();
    if (uiLanMenu) uiLanMenu->Init();
    if (parts.adaptive && !layoutToken) {
        // The token test keeps a repeated Init from registering twice. The direct call that
        // follows applies the layout already in force, without waiting for a change.
        layoutToken = parts.adaptive->AddLinser([this](int i, float s) { UpdateBottomCg(i, s); },
                                                AdaptiveController::kGameLayoutPriority);
        UpdateBottomCg(parts.adaptive->CurrentLayout(), parts.adaptive->CurrentScale());
    }
}

void UIManager::UpdateBottomCg(int layout, float) {
    if (BottomCg) BottomCg->Show(layout <= 1);
}

float UIManager::Width() const {
    const auto* root = GetNode().GetComponentInParent<engine::UiRoot>();
    return root ? root->CanvasSize().x : 1080.0f;
}

// UILanMenu takes its length from this: at the fallback height of 1920 with no banner it gets 1920
// - 90 = 1830 units.
float UIManager::Height() const {
    const auto* root = GetNode().GetComponentInParent<engine::UiRoot>();
    return root ? root->CanvasSize().y : 1920.0f;
}

// Never creates a panel, so Close can ask for the mask without making one.
UIPanelBase* UIManager::FindPanel(UIPanelType type) const {
    auto found = dicPanel.find(type);
    return found == dicPanel.end() ? nullptr : found->second;
}

// The panel enters dicPanel only at the very end, so a failed attempt is not remembered and the
// next call starts afresh.
UIPanelBase* UIManager::GetPanel(UIPanelType type) {
    if (UIPanelBase* made = FindPanel(type)) return made;
    const std::string name(PanelName(type));
    auto factory = factories.find(type);
    if (name.empty() || factory == factories.end()) {
        engine::Log::Error("UIManager: no panel of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    std::shared_ptr<const engine::Template> source = LoadTemplate(name, name, kPanelBundleUnload);
    engine::Node* copy = source ? Instantiate(*source, *LayerPanel) : nullptr;
    if (!copy) {
        engine::Log::Error("UIManager: panel " + name + " could not be made");
        return nullptr;
    }
    UIPanelBase* panel = factory->second(*copy);
    if (!panel) {
        // Without its class the copy would stay under LayerPanel with nobody to close it.
        copy->Destroy();
        return nullptr;
    }
    panel->Setup(*this);
    if (engine::Node* window = copy->FindChild("Window")) window->AddComponent<UIWindowFit>(*this);
    // A panel starts closed; the mask lies beneath every panel.
    panel->canvasGroup->Show(false);
    // Open makes the wanted panel before the mask, so the mask would otherwise be added above it.
    if (type == UIPanelType::mask) copy->SetAsFirstSibling();
    dicPanel[type] = panel;
    return panel;
}

// Unlike GetPanel this caches nothing: each call makes a new copy, and the bundle is named by the
// kind while the template has its own name.
engine::Node* UIManager::MakePart(UIPanelType type, const std::string& name, engine::Node& parent) {
    const std::string bundle(PanelName(type));
    std::shared_ptr<const engine::Template> source = LoadTemplate(bundle, name, kPanelBundleUnload);
    engine::Node* copy = source ? Instantiate(*source, parent) : nullptr;
    if (!copy) engine::Log::Error("UIManager: part " + bundle + "/" + name + " could not be made");
    return copy;
}

UIPanelType UIManager::GetTop() const { return stack.empty() ? UIPanelType::mask : stack.back()->Type(); }

std::vector<UIPanelType> UIManager::OpenPanels() const {
    std::vector<UIPanelType> kinds;
    for (const UIPanelBase* panel : stack) kinds.push_back(panel->Type());
    return kinds;
}

bool UIManager::WhetherWindowDisplay() const { return !stack.empty() || (dailyShown && dailyShown()); }

void UIManager::Open(UIPanelType type) {
    UIPanelBase* panel = GetPanel(type);
    if (!panel) return;
    if (stack.empty()) {
        if (UIPanelBase* mask = GetPanel(UIPanelType::mask)) mask->Open();
    } else if (!IsOverlay(type) && stack.back() != panel) {
        // The hidden panel keeps its place in the stack. From [A], opening B closes A and gives
        // [A, B]; opening an overlay C then gives [A, B, C] with B still on screen.
        stack.back()->Close();
    }
    panel->Open();
    stack.push_back(panel);
    // Comes after the push, so the table already counts as covered.
    if (parts.ads) parts.ads->UpdateBannerNotLogic(WhetherWindowDisplay());
}

void UIManager::Close() {
    if (stack.empty()) return;
    UIPanelBase* front = stack.back();
    const UIPanelType t = front->Type();
    const std::size_t n = stack.size();
    // Popped before its Close runs, because that call may open a successor. With [A, B], n is 2
    // and the pop leaves 1; if B's Close opens C the size is 2 again, so A must not be reopened
    // over it.
    stack.pop_back();
    front->Close();
    if (!stack.empty()) {
        if (IsOverlay(t)) return;  // the panel beneath never left the screen
        if (stack.size() == n) return;  // the closing panel opened its successor
        stack.back()->Open();
        return;
    }
    // Reached only with an empty stack, so the mask stays up while one panel gives way to another.
    if (UIPanelBase* mask = FindPanel(UIPanelType::mask)) mask->Close();
    if (parts.ads) parts.ads->UpdateBannerNotLogic(WhetherWindowDisplay());
}

// Goes through Close for each panel, so a hidden one is opened again just before its own turn: [A,
// B] closes B, opens A, then closes A and the mask.
void UIManager::CloseAll() {
    while (!stack.empty()) Close();
}

void UIManager::OnTableTap() {
    if (uiBottomPanel && !WhetherWindowDisplay()) uiBottomPanel->Show();
}

void UIManager::ShowDaily() {
    if (dailyShow) {
        dailyShow();
        return;
    }
    engine::Log::Info("UIManager: no daily screen yet; the new-game panel instead");
    Open(UIPanelType::newgame);
}

void UIManager::ShowMessage(const std::string& text) {
    if (!uiMessage) {
        std::shared_ptr<const engine::Template> source = LoadTemplate("message", "Message", kSmallBundleUnload);
        engine::Node* copy = source ? Instantiate(*source, *LayerMessge) : nullptr;
        if (!copy) {
            engine::Log::Error("UIManager: the message could not be made: " + text);
            return;
        }
        // The one toast is kept and reused for later texts; if making it failed, the next message
        // tries again.
        uiMessage = copy->AddComponent<UIMessage>();
    }
    uiMessage->Show(text, 2.0f);
}

void UIManager::WinAni() {
    // Clears the stack so that the celebration is not covered and the results later open on an
    // empty one, together with the mask.
    CloseAll();
    if (!go_winAni) {
        std::shared_ptr<const engine::Template> source = LoadTemplate("winani", "winAni", kWinAniBundleUnload);
        engine::Node* copy = source ? Instantiate(*source, *LayerWinAni) : nullptr;
        if (!copy) {
            // Without the entrance the results still come.
            WinUI();
            return;
        }
        go_winAni = copy->AddComponent<UIWinAni>();
        // Set once, when the node is made, as the same node plays for later wins.
        go_winAni->OnEnd([this] { WinUI(); });
    }
    go_winAni->Play();
}

void UIManager::SetLinks(const OutgoingLinks& links) {
    parts.storePage = links.storePage;
    parts.supportAddress = links.supportAddress;
    parts.privacyPolicy = links.privacyPolicy;
}

// Opens nothing itself: it asks for the ad and leaves the results to a later Update. Repeated
// calls before then still open one panel, since they set the same flag.
void UIManager::WinUI() {
    if (go_winAni) go_winAni->GetNode().SetActive(false);
    if (parts.ads) parts.ads->ShowItWinAni();
    waitingForAd = true;
}

void UIManager::Update() {
    FitCanvas();
    // After the win-screen animation: the results wait while an interstitial shows.
    if (!waitingForAd || (parts.ads && parts.ads->isShowItAD())) return;
    // Cleared before Open so that the results open once for each win.
    waitingForAd = false;
    // The rating prompt only when one of its ways out leads somewhere.
    const bool ratingLeads = !parts.storePage.empty() || !parts.supportAddress.empty();
    // The links are tested first, so with both empty CanShowFB is not asked and the win panel
    // opens. One link is enough for the rating prompt to be considered.
    const UIPanelType next =
        ratingLeads && UIFeedbackPanel::CanShowFB(Data(), Host()) ? UIPanelType::feedback : UIPanelType::win;
    Open(next);
}

}  // namespace tripeaks
