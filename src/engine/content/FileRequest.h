#pragma once
// An asynchronous request for one file, made through FileRequestQueue: it completes
// on a later frame with the file's bytes or a clear error. A routine waits for it
// with `FileResult result = co_await request;`.

#include <memory>
#include <string>

#include "engine/content/FileResult.h"
#include "engine/core/Routine.h"

namespace engine {

struct FileRequestState {
    std::string path;  // full path of the file
    std::string name;  // the name the caller asked for, used in error lines
    bool done = false;
    FileResult result;
};

// Resumes the awaiting routine on the first frame the request is done.
struct FileRequestAwaiter {
    std::shared_ptr<FileRequestState> state;
    bool await_ready() const { return !state || state->done; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = [s = state] { return s->done; };
    }
    FileResult await_resume() const;
};
class FileRequest {
public:
    FileRequest() = default;
    explicit FileRequest(std::shared_ptr<FileRequestState> state) : state_(std::move(state)) {}

    // False for a default-made request, which never completes.
    bool Valid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->done; }
    // The outcome; meaningful once IsDone().
    const FileResult& Result() const;
    // The name the request was made with.
    const std::string& Name() const;

    friend FileRequestAwaiter operator co_await(const FileRequest& request) { return {request.state_}; }

private:
    std::shared_ptr<FileRequestState> state_;
};


}  // namespace engine
