/*
 * Appends named events to a local text file and holds the one service that analytics() returns.
 * That starts as a FileAnalytics without a path, which refuses events until setAnalyticsService
 * installs another. Installing one deletes its predecessor, so references from analytics() must
 * not be kept across the change.
 */
#include "engine/net/analytics_service.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/platform/log.h"

namespace eng {

namespace {

AnalyticsService*& current() {
    // Never destroyed: objects torn down with the last scene may still report.
    static AnalyticsService* service = new FileAnalytics();
    return service;
}

// Keeps one event one line, whatever a value holds.
std::string oneLine(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    return out;
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

}  // namespace

bool FileAnalytics::recordEvent(const std::string& name,
                                const std::map<std::string, std::string>& params) {
    if (path_.empty()) return false;
    std::error_code ec;
    // For a missing file file_size returns the largest uintmax_t and sets `ec`, so the size test
    // alone would pass; `!ec` has to come after the call. The size is checked before writing, so
    // the last line may carry the file past the limit.
    if (std::filesystem::file_size(path_, ec) >= static_cast<uintmax_t>(kMaxBytes) && !ec)
        std::filesystem::rename(path_, path_ + ".1", ec);
    std::string line = utcNow();
    line += " ";
    line += oneLine(name);
    // The map is sorted, so parameters appear in key order.
    for (const auto& [k, v] : params) {
        line += ' ';
        line += oneLine(k);
        line += '=';
        line += oneLine(v);
    }
    line += "\n";
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    const bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size();
    if (f) std::fclose(f);
    if (!ok && !warned_) {
        // One warning per object, however many events fail afterwards.
        warned_ = true;
        log::warning("analytics: cannot write " + path_ + "; events are dropped");
    }
    return ok;
}

AnalyticsService& analytics() {
    return *current();
}

void setAnalyticsService(std::unique_ptr<AnalyticsService> service) {
    // A null service is ignored, so analytics() has an object to return.
    if (!service) return;
    delete current();
    current() = service.release();
}

}  // namespace eng
