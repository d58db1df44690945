#pragma once
// One HTTP(S) GET on libcurl's multi interface, advanced by Poll() from the frame
// loop: no thread, no blocking. The answer is untrusted: its body is capped, any
// HTTP error, redirect or time-out is a failure.

#include <cstddef>
#include <string>

namespace tripeaks {

class HttpGet {
public:
    enum class State { Running, Succeeded, Failed };

    static constexpr long kDefaultTimeoutMs = 5000;

    // Starts the request at once. Only http and https addresses are fetched; a body
    // longer than `maxBody` bytes fails the request.
    HttpGet(const std::string& url, std::size_t maxBody, long timeoutMs = kDefaultTimeoutMs);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Does the network work that is ready without waiting; returns the state after it.
    State Poll();
    State state() const { return state_; }
    // The body received (complete once Succeeded).
    const std::string& Body() const { return body_; }

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    void Finish(int curlResult);
    void Release();

    void* multi_ = nullptr;
    void* easy_ = nullptr;
    std::size_t maxBody_;
    std::string body_;
    State state_ = State::Running;
};

}  // namespace tripeaks
