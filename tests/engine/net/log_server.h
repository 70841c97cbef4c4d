#pragma once
// A real HTTP server on the loopback for the tests: records each request's target (path and
// raw query) and answers by path. "/slow" holds its answer until release() (or the server
// stops), so a test can keep a request under way for as long as it likes.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// Answers by the first piece of the path, so that a base address with a path prefix
// ("http://host:port/error") picks the answer for every request sent to it.
class LogServer {
  public:
    LogServer() {
        server_.set_tcp_nodelay(true);
        // One request per connection, so that stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                targets_.push_back(req.target);
            }
            if (starts(req.path, "/slow")) {
                while (!released_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                res.set_content("late", "text/plain");
            } else if (starts(req.path, "/error")) {
                res.status = 500;
                res.set_content("broken", "text/plain");
            } else if (starts(req.path, "/redirect")) {
                res.set_redirect("http://example.invalid/elsewhere");
            } else if (starts(req.path, "/garbage")) {
                res.set_content(std::string("\x01\xff\xfe\n\x7f"
                                            "bin",
                                            8),
                                "application/octet-stream");
            } else if (starts(req.path, "/big")) {
                res.set_content(std::string(1 << 20, 'x'), "text/plain");
            } else if (starts(req.path, "/echo")) {
                res.set_content(req.target, "text/plain");
            } else {
                res.set_content("ok", "text/plain");
            }
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LogServer() {
        release();
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void release() { released_ = true; }
    std::vector<std::string> targets() {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }

  private:
    static bool starts(const std::string& path, const char* prefix) {
        return path.rfind(prefix, 0) == 0;
    }
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> targets_;
    std::atomic<bool> released_{false};
};

}  // namespace test
