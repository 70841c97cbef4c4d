/*
 * Builds each line once from its level's prefix and the message, then sends it to stderr, the open
 * log file and an in-memory list, as the settings allow. These settings and outputs live in one
 * shared State, and the functions that change it take its mutex.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>

namespace eng::log {

namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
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

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    std::string line = prefix(level);
    line.append(message);
    // This relies on the order of the Level values: with Warning set, info lines are skipped while
    // warnings and errors pass.
    if (level >= s.stderrLevel) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushing after each line keeps lines already written from being lost in the stdio buffer
        // if the process crashes.
        std::fflush(s.file);
    }
    // This comes last because the line is moved away.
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

bool openFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried, so a failed open leaves no log file in
    // use.
    if (s.file) std::fclose(s.file);
    std::error_code ec;
    // The error code is ignored: a folder that could not be made shows up when fopen fails, and a
    // bare file name has no folder to make.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    s.file = std::fopen(path.c_str(), "a");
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

// The reference is to the live list, which later captured lines extend and clearCaptured()
// empties.
const std::vector<std::string>& captured() {
    return state().lines;
}

void clearCaptured() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

}  // namespace eng::log
