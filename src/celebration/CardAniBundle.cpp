/*
 * Loads the celebration bundle, schedules its unloading and builds a named template under the
 * given layer. Component types are registered before instantiation, so the template's components
 * can be created, and sprite references are resolved through the library.
 */
#include "celebration/CardAniBundle.h"

#include <memory>

#include "celebration/SpiderCardAni.h"
#include "celebration/WinAnimtionManage.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"
#include "platform/DelayManager.h"

namespace tripeaks {

engine::Node* CardAniBundle::Instantiate(engine::BundleLibrary& library, const std::string& name, engine::Node& layer) {
    engine::Bundle* bundle = library.Load(kBundle);
    if (!bundle) return nullptr;  // the library wrote the line
    std::shared_ptr<const engine::Template> source = bundle->LoadTemplate(name);
    engine::BundleLibrary* owner = &library;
    // Scheduled before the template is tested, so a missing template does not keep the bundle
    // loaded. Without a DelayManager no unload is scheduled.
    if (DelayManager::HasInstance())
        DelayManager::Instance().DelayCallBack(kUnloadAfter, [owner] { owner->Unload(kBundle); }, layer);
    if (!source) return nullptr;
    engine::ComponentRegistry registry;
    engine::RegisterEngineComponents(registry);
    WinAnimtionManage::RegisterComponents(registry);
    SpiderCardAni::RegisterComponents(registry);
    // Captures the library by pointer; it is needed only during this call.
    engine::TemplateInstantiator instantiator(registry, [owner](std::string_view ref, std::string& error) {
        return owner->TrySpriteByRef(ref, error);
    });
    return instantiator.Instantiate(*source, layer);
}

}  // namespace tripeaks
