/*
 * Answers for a request that has no state with one shared Missing result and an empty name, so
 * callers can read either without a null check.
 */
#include "engine/content/FileRequest.h"

namespace engine {
namespace {

const FileResult& NotMade() {
    static const FileResult result{FileStatus::Missing, {}, "File request was never made"};
    return result;
}

}  // namespace

const FileResult& FileRequest::Result() const { return state_ ? state_->result : NotMade(); }

const std::string& FileRequest::Name() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

FileResult FileRequestAwaiter::await_resume() const { return state ? state->result : NotMade(); }

}  // namespace engine
