/*
 * Runs a small HTTP server on a thread of its own, taking one connection after another. The
 * constructor prepares the answer, the socket and a wake-up pipe before it starts the thread. Each
 * wait watches a socket and the pipe together, so the destructor can end it at any point. The
 * request lines are shared with the test's thread and guarded by the mutex.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace datatest {

namespace {

constexpr int kMaxConnections = 4;

// Returns the bound socket, or -1 with `port` left as it was. Port 0 lets the system pick a free
// port, so tests running side by side do not collide; getsockname then tells which one it was.
int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string status, std::string body, bool silent) : silent_(silent) {
    response_ = "HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    listenFd_ = BindLoopback(port_);
    // The thread starts only if all the steps before it worked. Otherwise it is never joinable,
    // and the destructor just closes what was opened.
    if (listenFd_ >= 0 && listen(listenFd_, kMaxConnections) == 0 && pipe(wake_) == 0)
        thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The byte is never read, so the pipe stays readable and later waits return false at once too.
    // Joining before closing keeps the descriptors valid while the thread polls them.
    if (wake_[1] >= 0) {
        const char stop = 1;
        (void)!write(wake_[1], &stop, 1);
    }
    if (thread_.joinable()) thread_.join();
    for (int fd : {listenFd_, wake_[0], wake_[1]})
        if (fd >= 0) close(fd);
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> LoopbackServer::RequestLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestLines_;
}

std::string LoopbackServer::ClosedUrl() {
    int port = 0;
    int fd = BindLoopback(port);
    if (fd >= 0) close(fd);  // bound but never listening: the port refuses connections
    return "http://127.0.0.1:" + std::to_string(port);
}

// Waits until `fd` is readable (true) or the stop signal comes (false).
bool LoopbackServer::WaitReadable(int fd) const {
    // poll ignores a negative descriptor, so WaitReadable(-1) waits for the stop signal alone.
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    while (poll(fds, 2, -1) < 0) {
    }
    // The stop signal wins when both are ready. A hang-up or error also counts as ready, so the
    // following accept or recv reports it.
    return (fds[1].revents & POLLIN) == 0 && fds[0].revents != 0;
}

void LoopbackServer::Serve() {
    std::vector<int> held;
    int served = 0;
    while (served < kMaxConnections && WaitReadable(listenFd_)) {
        int client = accept(listenFd_, nullptr, nullptr);
        if (client < 0) continue;
        ++served;
        std::string request;
        char buffer[1024];
        // Reads up to the blank line that ends the headers and does not wait for a body. The size
        // limit ends an endless header.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            if (!WaitReadable(client)) break;
            ssize_t got = recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        {
            // Recorded before the answer goes out, so a client that has its answer finds its line
            // in RequestLines().
            std::lock_guard<std::mutex> lock(mutex_);
            requestLines_.push_back(request.substr(0, request.find("\r\n")));
        }
        if (silent_) {
            held.push_back(client);
            continue;
        }
        std::size_t sent = 0;
        while (sent < response_.size()) {
            // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone away into an error instead of a signal that would end the test
            // program.
            ssize_t wrote = send(client, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        close(client);
    }
    // Silent connections stay open until the server stops, so the client times out.
    if (!held.empty()) WaitReadable(-1);
    for (int fd : held) close(fd);
}

}  // namespace datatest
