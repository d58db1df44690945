/*
 * Queues file reads and performs them on a later frame, through a state object shared by the queue
 * and the caller's FileRequest. Load and LoadAsset both go through Add, which stamps an entry with
 * the current frame; Step picks out the entries with an older stamp and completes them. Given an
 * Engine, a hook drives Step; otherwise the owner calls it.
 */
#include "engine/content/FileRequestQueue.h"

#include "engine/content/AssetFiles.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

namespace engine {

FileRequestQueue::FileRequestQueue(Engine& engine) : time_(engine.GetTime()), engine_(&engine) {
    hook_ = engine.AddHook(FramePhase::Input, [this] { Step(); });
}

FileRequestQueue::FileRequestQueue(const Time& time) : time_(time) {}

// The hook goes first because its callback captures this.
FileRequestQueue::~FileRequestQueue() {
    if (engine_ && hook_) engine_->RemoveHook(hook_);
    for (Entry& entry : pending_) {
        entry.state->result = {FileStatus::Unreadable, {}, "File request cancelled: " + entry.state->name};
        entry.state->done = true;
    }
}

FileRequest FileRequestQueue::Add(std::string path, std::string name, bool badName) {
    auto state = std::make_shared<FileRequestState>();
    state->path = std::move(path);
    state->name = std::move(name);
    pending_.push_back({state, time_.FrameCount(), badName});
    return FileRequest(state);
}

FileRequest FileRequestQueue::Load(std::string_view pathOrUrl) {
    std::string_view path = pathOrUrl;
    constexpr std::string_view scheme = "file://";
    if (path.substr(0, scheme.size()) == scheme) path.remove_prefix(scheme.size());
    return Add(std::string(path), std::string(pathOrUrl), path.empty());
}

// A name that does not resolve still gives a valid request; the failure arrives through Step like
// any other.
FileRequest FileRequestQueue::LoadAsset(const AssetFiles& assets, std::string_view name) {
    std::optional<std::string> path = assets.Resolve(name);
    return Add(path.value_or(std::string()), std::string(name), !path);
}

// A request made in frame 7 stays pending if Step runs in frame 7 and is read in frame 8.
void FileRequestQueue::Step() {
    std::int64_t frame = time_.FrameCount();
    std::vector<Entry> later;
    std::vector<Entry> now;
    for (Entry& entry : pending_) (entry.madeInFrame < frame ? now : later).push_back(std::move(entry));
    pending_ = std::move(later);
    for (Entry& entry : now) {
        FileRequestState& state = *entry.state;
        if (entry.badName) {
            state.result = {FileStatus::BadName, {}, "Not a file name: \"" + state.name + "\""};
        } else {
            state.result = AssetFiles::ReadPath(state.path);
            if (!state.result.Ok())
                state.result.error = (state.result.status == FileStatus::Missing ? "File not found: " : "File unreadable: ") +
                                     state.name;
        }
        // Set after the result, since waiting routines take done as leave to read it.
        state.done = true;
    }
}

}  // namespace engine
