#pragma once
// Asynchronous local file requests: a request made now is read during the input phase
// of a later frame (never the frame it was made in), so callers always see the same
// order whether the read is fast or slow. There is one thread; a read blocks only the
// frame that performs it. Requests still pending when the queue goes away complete
// with an error, so no waiting routine hangs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FileRequest.h"

namespace engine {

class AssetFiles;
class Engine;
class Time;

class FileRequestQueue {
public:
    // Steps itself in the engine's input phase until destroyed.
    explicit FileRequestQueue(Engine& engine);
    // Stepped by the caller (tests, tools); `time` tells frames apart.
    explicit FileRequestQueue(const Time& time);
    ~FileRequestQueue();
    FileRequestQueue(const FileRequestQueue&) = delete;
    FileRequestQueue& operator=(const FileRequestQueue&) = delete;

    // A file by its full path or a "file://" URL.
    FileRequest Load(std::string_view pathOrUrl);
    // A file of the streaming-assets folder by its relative name.
    FileRequest LoadAsset(const AssetFiles& assets, std::string_view name);

    // Completes every request made before the current frame.
    void Step();
    std::size_t Pending() const { return pending_.size(); }

private:
    struct Entry {
        std::shared_ptr<FileRequestState> state;
        std::int64_t madeInFrame;
        bool badName;
    };
    FileRequest Add(std::string path, std::string name, bool badName);

    const Time& time_;
    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::vector<Entry> pending_;
};

}  // namespace engine
