/*
 * Creates the consent, attribution and ad objects and wires them together with callbacks. The
 * constructor builds what can exist without panels; Attach then supplies the UI manager that the
 * callbacks and the consent question rely on, and starts the consent flow. The attribution and
 * consent objects are owned here, while the ad client, ad manager and overlay are components on
 * scene nodes, held by plain pointers.
 */
#include "app/AdServices.h"

#include "ads/AnalyticsInit.h"
#include "ads/AttributionUtility.h"
#include "ads/ConsentUtility.h"
#include "ads/DesktopAdClient.h"
#include "ads/GameAdManager.h"
#include "ads/LocalAttribution.h"
#include "ads/LocalConsent.h"
#include "ads/MyAnalytics.h"
#include "data/DataManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "platform/MyAndroidJava.h"
#include "presentation/LanguageManager.h"
#include "ui/UIBottomPanel.h"
#include "ui/UICoinCount.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelType.h"

namespace tripeaks {

namespace {
// The consent question and the loading line, looked up in the language tables.
// lang-key: "允许记录匿名使用统计数据，帮助我们改进游戏吗？"  (may we record anonymous usage statistics?)
constexpr const char* kConsentKey = "允许记录匿名使用统计数据，帮助我们改进游戏吗？";
// lang-key: "加载中…"  (loading)
constexpr const char* kLoadingKey = "加载中…";

// Without a language manager the key itself is shown, which is readable Chinese text.
std::string Translated(const char* key) {
    return LanguageManager::Instance ? LanguageManager::Instance->GetString(key) : std::string(key);
}
}  // namespace

// The app, data, analytics, uiNode and sceneRoot parts are used unchecked and must be set. A
// missing tableReady is allowed and counts as ready.
AdServices::AdServices(Parts parts) : parts_(parts) {
    engine::Application& app = *parts_.app;
    DataManager& data = *parts_.data;
    MyAnalytics& analytics = *parts_.analytics;
    engine::Node& root = app.GetEngine().GetScene().Root();

    attribution_ = std::make_unique<LocalAttribution>();
    analytics.AttachAttribution(attribution_.get());
    consent_ = std::make_unique<LocalConsent>(data.Store(), analytics);
    // The asker uses ui_, which is null until Attach, so the consent flow must not start before
    // then. When asking is not allowed, no asker is set.
    if (parts_.mayAsk) consent_->SetAsker([this](std::function<void(bool)> answer) { AskConsent(std::move(answer)); });
    root.AddChild("Analytics")->AddComponent<AnalyticsInit>(analytics.Service(), analytics);
    root.AddChild("Attribution")
        ->AddComponent<AttributionUtility>(*attribution_, *attribution_, analytics, data.Store(), false);

    DesktopAdClient::Mode mode = DesktopAdClient::Mode::None;
    DesktopAdClient::ParseMode(app.Options().Extra("--ads").value_or("none"), mode);
    // The client comes first because the ad manager takes a reference to it.
    client_ = parts_.uiNode->AddChild("AdClient")->AddComponent<DesktopAdClient>(mode);
    ads_ = parts_.sceneRoot->AddChild("AdManager")
               ->AddComponent<GameAdManager>(*client_, data, &analytics, parts_.adaptive);
    MakeLoadingOverlay(*parts_.uiNode);
    ads_->SetLoadingOverlay([this](bool show) {
        // Looked up at each call, so the line follows the language in use at that moment.
        if (loadingText_) loadingText_->SetText(Translated(kLoadingKey));
        if (loadingGroup_) loadingGroup_->Show(show);
    });
    if (MyAndroidJava::HasInstance())
        MyAndroidJava::GetInstance<MyAndroidJava>().SetLeavingListener([this] { ads_->NotOutGame(); });
    // Only the exact word yes allows statistics; any other value given with the option is a
    // refusal. It is applied before Attach starts the consent flow.
    if (std::optional<std::string> answer = app.Options().Extra("--consent")) consent_->SetAnswer(*answer == "yes");
}

// The panels must exist by now, and the UI manager must stay alive as long as the callbacks set
// here can run.
void AdServices::Attach(UIManager& ui) {
    ui_ = &ui;
    ads_->SetBottomSource([this]() -> engine::Node* {
        // Read at each request instead of being stored, so a bottom panel that is not there simply
        // gives null.
        return ui_->uiBottomPanel ? &ui_->uiBottomPanel->GetNode() : nullptr;
    });
    ads_->SetRewardShownListener([this] {
        // The cast also covers a panel that was not found: the result is null and nothing is
        // hidden.
        if (auto* coins = dynamic_cast<UICoinCount*>(ui_->FindPanel(UIPanelType::coincount))) coins->HideAdd();
    });
    // Started last, because the flow may ask its question, which needs ui_.
    consentFlow_ = std::make_unique<ConsentUtility>(*consent_);
    consentFlow_->Start();
}

// The Java bridge and the analytics can outlive this object. The bridge's listener captures this
// object and the analytics holds a plain pointer to attribution_, so both are cleared here, before
// the members are destroyed.
AdServices::~AdServices() {
    if (MyAndroidJava::HasInstance()) MyAndroidJava::GetInstance<MyAndroidJava>().SetLeavingListener(nullptr);
    if (parts_.analytics) parts_.analytics->AttachAttribution(nullptr);
}

// Besides returning the node, it fills loadingGroup_ and loadingText_, which the overlay callback
// uses. The overlay starts hidden.
engine::Node* AdServices::MakeLoadingOverlay(engine::Node& parent) {
    engine::Node* overlay = parent.AddChild("AdLoading");
    overlay->Rect().anchorMin = {0, 0};
    overlay->Rect().anchorMax = {1, 1};
    overlay->SetSize({0, 0});
    loadingGroup_ = overlay->AddComponent<engine::ViewGroup>();
    loadingGroup_->Show(false);
    overlay->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    engine::Node* label = overlay->AddChild("Text");
    label->SetSize({900, 160});
    // Its text is looked up when it shows: the language tables are not read yet here.
    loadingText_ = label->AddComponent<engine::Text>("", 56);
    loadingText_->SetHorizontalAlign(engine::HorizontalAlign::Center);
    loadingText_->SetRaycastTarget(false);
    return overlay;
}

// The routine's lambda captures nothing and takes its state as parameters, because those are
// copied into the coroutine frame. Captures would live in the temporary lambda, which is gone by
// the time the routine resumes after a wait.
void AdServices::AskConsent(std::function<void(bool)> answer) {
    // Asked over a quiet table: once no panel (the beginner's guide first of all) is up.
    engine::Engine::Instance().StartRoutine(
        [](AdServices* self, std::function<void(bool)> reply) -> engine::Routine {
            auto quiet = [self] {
                return (!self->parts_.tableReady || self->parts_.tableReady()) && !self->ui_->WhetherWindowDisplay();
            };
            while (!quiet()) co_await engine::WaitSecondsRealtime{0.5f};
            // Answered in the settings meanwhile: that answer stands, nothing to ask.
            if (const int given = self->consent_->Answer(); given != 0) {
                // An answer of 0 means not answered yet, 1 means yes, and any other value is
                // passed on as no.
                reply(given == 1);
                co_return;
            }
            auto* confirm = self->ui_->GetPanel<UIConfirmPanel>(UIPanelType::confirm);
            if (!confirm) {
                engine::Log::Error("Usage statistics: the question dialog is missing");
                co_return;
            }
            // Both handlers are set before the dialog opens, and each keeps its own copy of the
            // reply, since either button may be the one pressed.
            confirm->SetConfirmYesEvent([] { return Translated(kConsentKey); }, [reply] { reply(true); });
            confirm->SetCancelEvent([reply] { reply(false); });
            self->ui_->Open(UIPanelType::confirm);
        }(this, std::move(answer)),
        *ui_);
}

void AdServices::ShowItNewGame() { ads_->ShowItNewGame(); }

bool AdServices::isShowItAD() const { return ads_->IsShowItAD(); }

void AdServices::OnWinEvent() { parts_.analytics->OnWinEvent(); }

}  // namespace tripeaks
