/*
 * Fetches one URL with libcurl's multi interface, without a thread of its own. The constructor
 * sets up the transfer, and it advances only while the caller keeps calling Poll. OnData collects
 * the body during those calls, and Finish settles the state and frees the handles. Once the state
 * has left Running it never changes again.
 */
#include "data/HttpGet.h"

#include "engine/core/Log.h"
#include "engine/core/Version.h"

#include <string>

#include <curl/curl.h>

namespace tripeaks {

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }
CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

}  // namespace

HttpGet::HttpGet(const std::string& url, std::size_t maxBody, long timeoutMs) : maxBody_(maxBody) {
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (multi_ == nullptr || easy_ == nullptr) {
        engine::Log::Error("The web request could not be created");
        Release();
        state_ = State::Failed;
        return;
    }
    CURL* easy = Easy(easy_);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status then fails the 200..299 test in Finish.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which matters in programs with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpGet::OnData);
    // libcurl keeps this address, so the object must not move while the transfer runs.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    const std::string agent = std::string("tripeaks/") + engine::GameVersion();
    // libcurl copies string options, so `agent` and `url` may go away afterwards.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        engine::Log::Error("The web request could not be started");
        Release();
        state_ = State::Failed;
    }
}

HttpGet::~HttpGet() { Release(); }

void HttpGet::Release() {
    // The easy handle has to leave the multi handle before either is cleaned up. Both pointers end
    // null, so a second call does nothing.
    if (multi_ != nullptr && easy_ != nullptr) curl_multi_remove_handle(Multi(multi_), Easy(easy_));
    if (easy_ != nullptr) curl_easy_cleanup(Easy(easy_));
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
    easy_ = nullptr;
    multi_ = nullptr;
}

std::size_t HttpGet::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<HttpGet*>(self);
    std::size_t bytes = size * count;
    // Returning less than was given makes libcurl abort the transfer.
    if (request->body_.size() + bytes > request->maxBody_) return 0;
    request->body_.append(data, bytes);
    return bytes;
}

HttpGet::State HttpGet::Poll() {
    if (state_ != State::Running) return state_;
    int running = 0;
    if (curl_multi_perform(Multi(multi_), &running) != CURLM_OK) {
        Finish(CURLE_FAILED_INIT);
        return state_;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            Finish(message->data.result);
            // Finish has freed the multi handle and with it the message, so the loop must not go
            // round again.
            break;
        }
    }
    return state_;
}

void HttpGet::Finish(int curlResult) {
    long status = 0;
    // The status must be read before Release frees the handle.
    if (easy_ != nullptr) curl_easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &status);
    bool ok = curlResult == CURLE_OK && status >= 200 && status < 300;
    if (!ok) body_.clear();
    state_ = ok ? State::Succeeded : State::Failed;
    Release();
}

}  // namespace tripeaks
