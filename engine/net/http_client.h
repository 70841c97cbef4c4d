#pragma once
// HTTP GET requests that never hold up a frame. get() queues a request and returns at once; a
// worker thread runs the transfers (several at a time) on libcurl, opened with the first request
// (curl_library.h); deliver(), called on the main thread once a frame, hands each outcome to its
// callback there.
//
// Every request is bounded: connecting may take 5 s and the whole request 10 s, a response
// body is read up to a small limit, redirects are not followed (a redirect is reported as its
// status), and only http and https are spoken. The queue of waiting requests is bounded too:
// when it is full the oldest waiting request is dropped, with one warning per overflow.
// shutdown() (also run at destruction) abandons whatever is under way without waiting for any
// server; callbacks of abandoned requests never run.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

struct HttpResult {
    enum class Kind {
        Ok,         // the server answered with a status below 300
        HttpError,  // the server answered with an error (or redirect) status
        Failed,     // no answer: connection, timeout, or a response over the size limit
    };
    Kind kind = Kind::Failed;
    long status = 0;
    std::string body;
    std::string error;  // what went wrong, for the log
};

struct HttpLimits {
    size_t maxWaiting = 32;
    int maxRunning = 4;
    long connectTimeoutMs = 5000;
    long timeoutMs = 10000;
    size_t maxResponseBytes = 16 * 1024;
};

class HttpClient {
  public:
    using Callback = std::function<void(const HttpResult&)>;

    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a GET of `url`; `done` runs later on the thread that calls deliver(). After
    // shutdown() the request is dropped at once.
    void get(std::string url, Callback done);
    // Runs the callbacks of the requests finished since the last call; returns how many.
    size_t deliver();
    // Requests queued or under way and not yet delivered.
    size_t pending() const;
    // Stops the worker, abandoning every request; returns promptly whatever the servers do.
    void shutdown();
    // Abandons every request as shutdown() does (no callback of theirs runs), and takes new
    // ones from now on: what one game asked never reaches the next (eng::resetEngine).
    void abandonAll();
    const HttpLimits& limits() const { return limits_; }

    // Percent-encodes a query value (everything but letters, digits and "-._~").
    static std::string escape(std::string_view text);

  private:
    struct Impl;
    HttpLimits limits_;
    std::unique_ptr<Impl> impl_;
};

// The process's client.
HttpClient& http();

}  // namespace eng
