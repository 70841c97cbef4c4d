// The HTTP client in a browser: each GET goes to the browser's fetch (emscripten_fetch), which
// runs it off the page's main thread by itself; its outcome waits for deliver() like the
// desktop's. The browser enforces its own rules on top of the limits here (same origin unless
// the server sends CORS headers; redirects it follows are reported as the final answer).

#include <emscripten/fetch.h>

#include <cstdio>
#include <deque>
#include <map>
#include <utility>

#include "engine/net/http_client.h"
#include "engine/platform/log.h"

namespace eng {

struct HttpClient::Impl {
    HttpLimits limits;
    bool stopped = false;
    bool overflowWarned = false;
    std::deque<std::pair<std::string, Callback>> waiting;
    std::map<emscripten_fetch_t*, Callback> running;
    std::deque<std::pair<Callback, HttpResult>> finished;

    static Impl* of(emscripten_fetch_t* f) { return static_cast<Impl*>(f->userData); }

    void start() {
        while (!waiting.empty() && static_cast<int>(running.size()) < limits.maxRunning) {
            auto [url, done] = std::move(waiting.front());
            waiting.pop_front();
            emscripten_fetch_attr_t attr;
            emscripten_fetch_attr_init(&attr);
            std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "GET");
            attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
            attr.timeoutMSecs = static_cast<unsigned>(limits.timeoutMs);
            attr.userData = this;
            attr.onsuccess = &Impl::ended;
            attr.onerror = &Impl::ended;
            emscripten_fetch_t* f = emscripten_fetch(&attr, url.c_str());
            if (f) running[f] = std::move(done);
        }
    }

    static void ended(emscripten_fetch_t* f) {
        // A fetch that shutdown() closed while it ran ends here aborted: already closed, and
        // forgotten by the client.
        if (f->status == static_cast<unsigned short>(-1)) return;
        Impl* self = of(f);
        auto it = self->running.find(f);
        HttpResult r;
        r.status = f->status;
        const auto size = static_cast<size_t>(f->numBytes);
        if (f->status == 0) {
            r.kind = HttpResult::Kind::Failed;
            r.error = f->statusText[0] ? f->statusText : "no answer";
        } else if (size > self->limits.maxResponseBytes) {
            r.kind = HttpResult::Kind::Failed;
            r.error =
                "response larger than " + std::to_string(self->limits.maxResponseBytes) + " bytes";
        } else {
            r.body.assign(f->data, size);
            r.kind = f->status >= 300 ? HttpResult::Kind::HttpError : HttpResult::Kind::Ok;
            if (f->status >= 300) r.error = "HTTP " + std::to_string(f->status);
        }
        if (it != self->running.end()) {
            if (!self->stopped) self->finished.emplace_back(std::move(it->second), std::move(r));
            self->running.erase(it);
        }
        emscripten_fetch_close(f);
        if (!self->stopped) self->start();
    }
};

HttpClient::HttpClient(HttpLimits limits) : limits_(limits), impl_(std::make_unique<Impl>()) {
    impl_->limits = limits;
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::get(std::string url, Callback done) {
    if (impl_->stopped) return;
    if (impl_->waiting.size() < limits_.maxWaiting / 2) impl_->overflowWarned = false;
    if (impl_->waiting.size() >= limits_.maxWaiting) {
        impl_->waiting.pop_front();
        if (!impl_->overflowWarned)
            log::warning("http: " + std::to_string(limits_.maxWaiting) +
                         " requests are waiting; the oldest are dropped");
        impl_->overflowWarned = true;
    }
    impl_->waiting.emplace_back(std::move(url), std::move(done));
    impl_->start();
}

size_t HttpClient::deliver() {
    std::deque<std::pair<Callback, HttpResult>> ready;
    ready.swap(impl_->finished);
    for (auto& [done, result] : ready)
        if (done) done(result);
    return ready.size();
}

size_t HttpClient::pending() const {
    return impl_->waiting.size() + impl_->running.size() + impl_->finished.size();
}

void HttpClient::shutdown() {
    impl_->stopped = true;
    for (auto& [f, done] : impl_->running) emscripten_fetch_close(f);
    impl_->running.clear();
    impl_->waiting.clear();
    impl_->finished.clear();
}

void HttpClient::abandonAll() {
    shutdown();
    impl_->stopped = false;
    impl_->overflowWarned = false;
}

HttpClient& http() {
    static HttpClient client;
    return client;
}

}  // namespace eng
