/*
 * Builds the daily panel on demand from a bundle's template and links it with the panel manager,
 * the daily model and the game services. The constructor only registers component types and hands
 * out callbacks; the first Show makes the panel through UiDaily, and later calls find it again
 * through a weak reference. Close and IsShow look at that reference and build nothing. The
 * destructor withdraws the callbacks, because they point at this object or at the model.
 */
#include "daily/DailyScreen.h"

#include <string>
#include <vector>

#include "daily/DailyData.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "platform/DelayManager.h"
#include "platform/GPSManager.h"
#include "presentation/AdaptiveController.h"
#include "presentation/AdaptiveElement.h"
#include "presentation/AdaptiveElementTemplate.h"
#include "presentation/LanguageText.h"
#include "ui/IAdPlacements.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"

namespace tripeaks {

namespace {
constexpr const char* kBundle = "daily";
constexpr const char* kTemplate = "DailyChalleng";
constexpr float kBundleUnload = 3.0f;
}  // namespace

DailyScreen::DailyScreen(Parts p) : parts(std::move(p)) {
    engine::RegisterEngineComponents(registry);
    RegisterAdaptiveComponents(registry);
    LanguageText::RegisterComponents(registry);
    if (parts.ui) {
        parts.ui->SetDaily([this] { return IsShow(); }, [this] { Show(); });
        if (parts.daily) {
            DailyData* daily = parts.daily;
            parts.ui->SetDailyTodayOpen([daily] { return !daily->IsTodayChange(); });
            UIManager* ui = parts.ui;
            // Checks that the captured manager is still the current one before using it, so a win
            // after the manager was replaced does not reach a stale pointer.
            parts.daily->onTodayWon = [ui] {
                if (UIManager::Instance() == ui && ui->uiBottomPanel) ui->uiBottomPanel->ShowRedPoint(false);
            };
        }
    }
}

DailyScreen::~DailyScreen() {
    // The manager may be gone by now, so it is touched only while it is still the current
    // instance; the model below gets the same test.
    if (parts.ui && UIManager::Instance() == parts.ui) {
        parts.ui->SetDaily(nullptr, nullptr);
        parts.ui->SetDailyTodayOpen(nullptr);
    }
    if (parts.daily && DailyData::Instance == parts.daily) parts.daily->onTodayWon = nullptr;
}

UIDailyPanel* DailyScreen::UiDaily() {
    if (UIDailyPanel* made = panel.Get()) return made;
    // A failed build sets `failed`, so the loading and its log entry are not repeated on every
    // Show.
    if (failed || !parts.library || !parts.daily || !parts.data) return nullptr;
    engine::Node* layer = parts.layer ? parts.layer : (parts.ui ? parts.ui->LayerDaily : nullptr);
    engine::Bundle* bundle = layer ? parts.library->Load(kBundle) : nullptr;
    std::shared_ptr<const engine::Template> source = bundle ? bundle->LoadTemplate(kTemplate) : nullptr;
    if (bundle && engine::Engine::HasInstance()) {
        engine::BundleLibrary* library = parts.library;
        // Scheduled even when the template could not be read. The callback holds the library, not
        // this screen, so it still works if the screen is destroyed within those seconds.
        DelayManager::Instance().DelayCallBack(kBundleUnload, [library] { library->Unload(kBundle); });
    }
    engine::BundleLibrary* library = parts.library;
    engine::TemplateInstantiator instantiator(registry, [library](std::string_view ref, std::string& error) {
        return library->TrySpriteByRef(ref, error);
    });
    // A non-null source implies a non-null layer, since the bundle is loaded only when there is
    // one; that makes the dereference valid.
    engine::Node* copy = source ? instantiator.Instantiate(*source, *layer) : nullptr;
    if (!copy) {
        failed = true;
        engine::Log::Error("Daily screen: the template could not be made");
        return nullptr;
    }
    if (AdaptiveController* adaptive = AdaptiveController::Instance()) {
        std::vector<AdaptiveElement*> elements;
        copy->GetComponentsInChildren(elements, true);
        // Places the new elements for the layout already in force, without waiting for the next
        // layout change.
        for (AdaptiveElement* element : elements) element->SetRectTransform(adaptive->CurrentLayout(), 0);
    }
    UIDailyPanel::Hooks hooks;
    hooks.newDailyGame = parts.newDailyGame;
    if (UIManager* ui = parts.ui) {
        hooks.showBottomBar = [ui] {
            if (UIManager::Instance() == ui && ui->uiBottomPanel) ui->uiBottomPanel->Show(true);
        };
        hooks.updateBanner = [ui] {
            if (UIManager::Instance() == ui && ui->Context().ads) ui->Ads().UpdateBannerNotLogic(ui->WhetherWindowDisplay());
        };
    }
    UIDailyPanel* made = copy->AddComponent<UIDailyPanel>(*parts.daily, *parts.data, std::move(hooks), DailyCulture::FromDevice());
    // A missing GPSManager counts as not installed.
    made->ShowGpsButtons(GPSManager::instance && GPSManager::instance->isGPSInstrall);
    panel = made;
    return made;
}

void DailyScreen::Show() {
    if (UIDailyPanel* screen = UiDaily()) screen->Show();
}

void DailyScreen::Close() {
    // Asks the reference rather than UiDaily, so that a back key does not build a screen that was
    // never opened.
    if (UIDailyPanel* screen = panel.Get()) screen->Close();
}

bool DailyScreen::IsShow() const {
    UIDailyPanel* screen = panel.Get();
    return screen && screen->IsShow();
}

}  // namespace tripeaks
