#pragma once
// A tiny HTTP server of the tests' own on 127.0.0.1: answers every request with one
// fixed response (or holds the connection silently), serves at most a few
// connections and stops by itself after a few seconds or when destroyed.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace datatest {

class LoopbackServer {
public:
    // `status` like "200 OK"; `silent` accepts but never answers (time-out tests).
    LoopbackServer(std::string status, std::string body, bool silent = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Url() const;
    // The request lines received so far ("GET /json HTTP/1.1").
    std::vector<std::string> RequestLines() const;

    // A loopback address where nothing listens (connections are refused).
    static std::string ClosedUrl();

private:
    void Serve();

    std::string response_;
    bool silent_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
    std::thread thread_;
};

}  // namespace datatest
