/*
 * Keeps a list of reusable call records and steps them once per frame from an engine hook. Both
 * scheduling methods go through _DelayCallBack, which arms an idle record or appends one; Step
 * then lets each record count its own time and fire. Records stay in the list when they stop, so a
 * returned pointer may later stand for someone else's call.
 */
#include "platform/DelayManager.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace tripeaks {

DelayManager* DelayManager::instance = nullptr;

DelayManager& DelayManager::Instance() {
    if (!instance) {
        // Awake sets `instance`, so it has to run inside AddComponent for the dereference below to
        // hold.
        engine::Node* node = engine::Engine::Instance().GetScene().Root().AddChild("DelayManager");
        node->AddComponent<DelayManager>();
    }
    return *instance;
}

void DelayManager::Awake() {
    if (!instance) instance = this;
    engine::Engine& engine = engine::Engine::Instance();
    // A second manager leaves `instance` alone, and its hook then does nothing, so time is counted
    // once.
    hookId_ = engine.AddHook(engine::FramePhase::DelayedCalls, [this, &engine] {
        if (instance == this) Step(engine.GetTime().DeltaTime());
    });
}

void DelayManager::OnDestroy() {
    if (engine::Engine::HasInstance()) engine::Engine::Instance().RemoveHook(hookId_);
    if (instance == this) instance = nullptr;
}

DelayFun* DelayManager::_DelayCallBack(float delay, CallBack callBack, int loop, bool ignorePause,
                                       std::vector<engine::ObjectHandle> dependence) {
    DelayFun* record = nullptr;
    for (auto& existing : runList) {
        if (!existing->isRun) {
            record = existing.get();
            break;
        }
    }
    if (!record) {
        runList.push_back(std::make_unique<DelayFun>());
        record = runList.back().get();
    }
    if (dependence.empty()) dependence.push_back(Handle());
    record->SetUp(delay, std::move(callBack), std::move(dependence), loop, ignorePause);
    return record;
}

DelayFun* DelayManager::UpdateCallBack(UpdateFunc func) {
    struct Owner {
        DelayFun* record = nullptr;
        unsigned generation = 0;
    };
    auto elapsed = std::make_shared<float>(0.0f);
    // The lambda is built before its record is known. Scheduling never runs the callback, so
    // filling in the owner afterwards is early enough.
    auto owner = std::make_shared<Owner>();
    DelayFun* record = _DelayCallBack(
        0, [func = std::move(func), elapsed, owner] {
            *elapsed += engine::Engine::Instance().GetTime().DeltaTime();
            if (func(*elapsed, false)) {
                // Idle the record first, and only while it is still this call's: the
                // final call may stop everything and schedule anew into this very record.
                DelayFun* record = owner->record;
                if (record->IsRun() && record->Generation() == owner->generation) record->Stop();
                func(*elapsed, true);
            }
        },
        0, false, {});
    *owner = {record, record->Generation()};
    return record;
}

void DelayManager::Step(float deltaTime) {
    // Indexing matters: a callback may append to the list, which would invalidate iterators. The
    // records sit behind unique_ptr and do not move.
    for (std::size_t i = 0; i < runList.size(); ++i) runList[i]->Run(deltaTime);
}

void DelayManager::PasueAll() {
    // Marks only the records present now; SetUp clears the flag, so a call scheduled during the
    // pause runs.
    for (auto& record : runList) record->Pause();
}

void DelayManager::UnPasueAll() {
    for (auto& record : runList) record->UnPause();
}

void DelayManager::StopAll() {
    for (auto& record : runList) record->Stop();
}

void DelayManager::DestroySelf() {
    StopAll();
    GetNode().Destroy();
}

}  // namespace tripeaks
