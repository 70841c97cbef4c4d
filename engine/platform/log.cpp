/*
 * Formats each message once under a mutex and sends the line to stderr, the open file and the
 * in-memory copy, each with its own condition. The state is one shared object, and a running byte
 * count decides when the file is rotated, so the file's size is asked for only at opening.
 * Rotation runs with the mutex already held by write or openFile and must not take it again.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace eng::log {

namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
    long fileLimit = kFileLimitBytes;
    Level stderrLevel = Level::Info;
    bool capture = false;
    std::vector<std::string> lines;
};

State& state() {
    static State s;
    return s;
}

const char* prefix(Level l) {
    switch (l) {
        case Level::Info:
            return "info: ";
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
    }
    return "";
}

// Moves a file that has reached the limit to "<file>.1" and opens it afresh. A log that is not
// a regular file (a link to /dev/null, a pipe) is never moved.
void rotateIfFull(State& s) {
    if (s.fileBytes < s.fileLimit) return;
    std::error_code ec;
    // symlink_status looks at the link itself, so a log path that is a link counts as not regular.
    // Setting the count to 0 then puts off the next check until another limit's worth is written.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(s.path, ec))) {
        s.fileBytes = 0;
        return;
    }
    if (s.file) std::fclose(s.file);
    // The error_code form does not throw. If the move fails, append mode carries on in the same
    // file with the count begun again.
    std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file = std::fopen(s.path.c_str(), "a");
    s.fileBytes = 0;
}

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::string line = prefix(level);
    // printf would end the line at a NUL byte of outside text: it is written out instead.
    for (const char c : message) {
        if (c == '\0')
            line += "\\x00";
        else
            line += c;
    }
    // Relies on the order of the enumerators: Info, then Warning, then Error.
    if (level >= s.stderrLevel) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushed line by line, so that a crash does not lose lines held in the stdio buffer.
        std::fflush(s.file);
        // The added 1 is the newline, which is not part of the line.
        s.fileBytes += static_cast<long>(line.size()) + 1;
        rotateIfFull(s);
    }
    if (s.capture) s.lines.push_back(std::move(line));
}

void info(std::string_view m) {
    write(Level::Info, m);
}
void warning(std::string_view m) {
    write(Level::Warning, m);
}
void error(std::string_view m) {
    write(Level::Error, m);
}

bool openFile(const std::string& path, long limitBytes) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    s.path = path;
    s.fileLimit = limitBytes;
    const auto size = std::filesystem::file_size(path, ec);
    // A file that does not exist yet makes file_size fail and counts as 0 bytes.
    s.fileBytes = ec ? 0 : static_cast<long>(std::min<uintmax_t>(size, LONG_MAX));
    rotateIfFull(s);
    // When the existing file was already full, rotateIfFull has opened the new one, and opening
    // again would leak that handle.
    if (!s.file) s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void closeFile() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void setStderrLevel(Level level) {
    std::lock_guard lock(state().mutex);
    state().stderrLevel = level;
}

void setCapture(bool on) {
    std::lock_guard lock(state().mutex);
    state().capture = on;
}

const std::vector<std::string>& captured() {
    return state().lines;
}

void clearCaptured() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

}  // namespace eng::log
