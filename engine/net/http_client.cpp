/*
 * Runs HTTP GET requests on one background thread and hands the results back on whichever thread
 * calls deliver(). get() queues a request and wakes the worker, which it starts on first use; the
 * worker moves requests into a curl multi handle and puts their outcomes in `finished`, from where
 * deliver() runs the callbacks. The two queues are shared under one mutex. shutdown() joins the
 * worker and drops what is left; get() then does nothing until abandonAll() allows a new start.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/net/curl_library.h"
#include "engine/platform/log.h"

namespace eng {

namespace {

struct Request {
    std::string url;
    HttpClient::Callback done;
};

// One transfer under way, owned by the worker.
struct Transfer {
    Request request;
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    // Starts as all zeros, so a first character of 0 tells outcome() that curl left no detail.
    // Curl keeps pointers to this buffer and to the Transfer itself, so neither may move or go
    // away before the easy handle is cleaned up.
    char error[CURL_ERROR_SIZE] = {};
};

// Curl calls this for each piece of the body and takes any return value other than the piece's
// size as a failure. With a limit of 1000 and 900 bytes stored, a piece of 200 is refused whole;
// reaching exactly 1000 is allowed.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// Must run before the easy handle is cleaned up, as the status is read from it. The body is moved
// out of the transfer.
HttpResult outcome(const CurlLibrary& lib, CURL* easy, CURLcode code, Transfer& t) {
    HttpResult r;
    if (code == CURLE_OK) {
        lib.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
        r.body = std::move(t.body);
        // An error status is still a completed transfer, so its body is kept. 404 gives "HTTP
        // 404", 302 gives "HTTP 302 (redirect not followed)".
        if (r.status >= 300) {
            r.kind = HttpResult::Kind::HttpError;
            r.error = "HTTP " + std::to_string(r.status);
            if (r.status < 400) r.error += " (redirect not followed)";
        } else {
            r.kind = HttpResult::Kind::Ok;
        }
        return r;
    }
    r.kind = HttpResult::Kind::Failed;
    // Checked first, because curl itself would only report a failed write.
    if (t.tooLarge)
        r.error = "response larger than " + std::to_string(t.limit) + " bytes";
    else
        r.error = t.error[0] ? t.error : lib.easyStrerror(code);
    return r;
}

}  // namespace

struct HttpClient::Impl {
    HttpLimits limits;
    std::mutex mutex;
    std::deque<Request> waiting;
    std::deque<std::pair<Callback, HttpResult>> finished;
    // Requests waiting, running or finished but not yet delivered. Being atomic, it can be read by
    // pending() without the mutex.
    std::atomic<size_t> outstanding{0};
    // Tells the worker to leave its loop, which it checks without the mutex; `stopped` makes get()
    // refuse requests and is guarded by the mutex.
    std::atomic<bool> stopping{false};
    bool stopped = false;
    bool overflowWarned = false;
    const CurlLibrary* lib = nullptr;  // set with `multi`
    CURLM* multi = nullptr;
    std::thread worker;

    // The caller owns the returned handle. Redirects are off, so a 3xx answer reaches outcome(),
    // and CURLOPT_NOSIGNAL keeps curl's timeouts from using signals, which do not suit a threaded
    // program.
    CURL* start(Transfer* t) {
        CURL* easy = lib->easyInit();
        if (!easy) return nullptr;
        // easySetopt is variadic and converts nothing, so each value must already have the type
        // curl reads: flags are 1L, not 1.
        auto set = [&](CURLoption option, auto value) { lib->easySetopt(easy, option, value); };
        set(CURLOPT_URL, t->request.url.c_str());
        set(CURLOPT_HTTPGET, 1L);
        set(CURLOPT_FOLLOWLOCATION, 0L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        set(CURLOPT_TIMEOUT_MS, limits.timeoutMs);
        set(CURLOPT_USERAGENT, "ironhive");
        set(CURLOPT_WRITEFUNCTION, onBody);
        set(CURLOPT_WRITEDATA, t);
        set(CURLOPT_ERRORBUFFER, t->error);
        set(CURLOPT_PRIVATE, t);
        return easy;
    }

    void run() {
        // Local to the worker, so it needs no lock. The unique_ptr keeps each Transfer at a fixed
        // address for curl.
        std::map<CURL*, std::unique_ptr<Transfer>> running;
        while (!stopping.load()) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                while (static_cast<int>(running.size()) < limits.maxRunning && !waiting.empty()) {
                    auto t = std::make_unique<Transfer>();
                    t->request = std::move(waiting.front());
                    t->limit = limits.maxResponseBytes;
                    waiting.pop_front();
                    CURL* easy = start(t.get());
                    if (!easy) {
                        HttpResult r;
                        r.error = "the transfer could not be created";
                        // The failure takes the same way as any result, so the callback still runs
                        // in deliver().
                        finished.emplace_back(std::move(t->request.done), std::move(r));
                        continue;
                    }
                    lib->multiAddHandle(multi, easy);
                    running.emplace(easy, std::move(t));
                }
            }
            int still = 0;
            lib->multiPerform(multi, &still);
            int queued = 0;
            while (CURLMsg* msg = lib->multiInfoRead(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                auto it = running.find(easy);
                if (it == running.end()) continue;
                // The result is read before multiRemoveHandle, which makes `msg` invalid.
                HttpResult r = outcome(*lib, easy, msg->data.result, *it->second);
                Callback done = std::move(it->second->request.done);
                lib->multiRemoveHandle(multi, easy);
                lib->easyCleanup(easy);
                // Erasing destroys the Transfer, so it follows easyCleanup, after which curl no
                // longer uses its pointers, and the callback was moved out beforehand.
                running.erase(it);
                std::lock_guard<std::mutex> lock(mutex);
                finished.emplace_back(std::move(done), std::move(r));
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Without this check a waiting request could sit through the poll below although a
                // transfer has just made room for it.
                if (!waiting.empty() && static_cast<int>(running.size()) < limits.maxRunning)
                    continue;  // a slot is free for a waiting request
            }
            // Sleeps until a socket is ready, a request is queued or shutdown() wakes it.
            lib->multiPoll(multi, nullptr, 0, 1000, nullptr);
        }
        // Transfers cut off by a stop leave no result, so their callbacks do not run.
        for (auto& [easy, t] : running) {
            lib->multiRemoveHandle(multi, easy);
            lib->easyCleanup(easy);
        }
    }
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits), impl_(std::make_unique<Impl>()) {
    impl_->limits = limits;
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::get(std::string url, Callback done) {
    bool warn = false;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->stopped) return;
        // The library, the multi handle and the thread are created by the first request, so a
        // client that is never used costs none of them.
        if (!impl_->multi) {
            impl_->lib = curlLibrary();
            impl_->multi = impl_->lib ? impl_->lib->multiInit() : nullptr;
            if (!impl_->multi) {
                log::error("http: the transfer engine could not be started");
                // Later calls return quietly, so the error is logged once and not for every
                // request.
                impl_->stopped = true;
                return;
            }
            impl_->worker = std::thread([this] { impl_->run(); });
        }
        // The warning is armed again only below half of the limit: with 100 allowed, it comes once
        // on overflow and not again until fewer than 50 wait. A queue hovering at the limit thus
        // does not flood the log.
        if (impl_->waiting.size() < limits_.maxWaiting / 2) impl_->overflowWarned = false;
        if (impl_->waiting.size() >= limits_.maxWaiting) {
            // The dropped request's callback is never called.
            impl_->waiting.pop_front();
            impl_->outstanding.fetch_sub(1);
            warn = !impl_->overflowWarned;
            impl_->overflowWarned = true;
        }
        impl_->waiting.push_back({std::move(url), std::move(done)});
        impl_->outstanding.fetch_add(1);
        impl_->lib->multiWakeup(impl_->multi);
    }
    if (warn)
        log::warning("http: " + std::to_string(limits_.maxWaiting) +
                     " requests are waiting; the oldest are dropped");
}

size_t HttpClient::deliver() {
    std::deque<std::pair<Callback, HttpResult>> ready;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Swapping the queue out lets the callbacks run without the mutex, so a callback may call
        // get(). Results that arrive meanwhile wait for the next deliver().
        ready.swap(impl_->finished);
    }
    for (auto& [done, result] : ready) {
        // Counted off before the callback, so pending() no longer includes this request when the
        // callback asks.
        impl_->outstanding.fetch_sub(1);
        if (done) done(result);
    }
    return ready.size();
}

size_t HttpClient::pending() const {
    return impl_->outstanding.load();
}

void HttpClient::shutdown() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->stopped && !impl_->worker.joinable()) return;
        impl_->stopped = true;
        impl_->stopping = true;
        if (impl_->multi) impl_->lib->multiWakeup(impl_->multi);
    }
    // Joined without holding the mutex: the worker may need it to finish its current round, and
    // the two would wait for each other forever.
    if (impl_->worker.joinable()) impl_->worker.join();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->waiting.clear();
    impl_->finished.clear();
    impl_->outstanding = 0;
    // Only after the join, since the worker uses the multi handle until it has removed its last
    // transfer.
    if (impl_->multi) impl_->lib->multiCleanup(impl_->multi);
    impl_->multi = nullptr;
}

void HttpClient::abandonAll() {
    shutdown();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // The next get() starts a new worker.
    impl_->stopped = false;
    // If this stayed set, the next worker would leave its loop at once.
    impl_->stopping = false;
    impl_->overflowWarned = false;
}

HttpClient& http() {
    static HttpClient client;
    return client;
}

}  // namespace eng
