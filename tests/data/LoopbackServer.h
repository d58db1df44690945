#pragma once
// A tiny HTTP server of the tests' own on 127.0.0.1: answers every request with one
// fixed response (or holds the connection silently), serves at most a few
// connections and stops when destroyed. It waits on its sockets and on a stop signal,
// never on the clock, so a slow machine only makes it slower.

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
    bool WaitReadable(int fd) const;

    std::string response_;
    bool silent_;
    int listenFd_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};  // the destructor writes to wake_[1] to stop the server
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
    std::thread thread_;
};

}  // namespace datatest
