/*
 * Chooses the data and config directories: an override wins, then the XDG variable, then a folder
 * under HOME. Only the overrides are stored, so without one each call reads the environment again.
 */
#include "engine/platform/paths.h"

#include <cstdlib>
#include <filesystem>

namespace eng::paths {

namespace {

std::string& dataOverride() {
    static std::string s;
    return s;
}
std::string& configOverride() {
    static std::string s;
    return s;
}

// An empty variable counts as unset. With HOME=/h and no XDG_DATA_HOME, the data directory is
// /h/.local/share/ironhive; without HOME it starts at the current directory.
std::string xdg(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    if (v && *v) return std::string(v) + "/ironhive";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + fallback + "/ironhive";
}

}  // namespace

std::string dataDir() {
    return dataOverride().empty() ? xdg("XDG_DATA_HOME", "/.local/share") : dataOverride();
}
std::string configDir() {
    return configOverride().empty() ? xdg("XDG_CONFIG_HOME", "/.config") : configOverride();
}
// An empty string removes the override.
void setDataDir(const std::string& dir) {
    dataOverride() = dir;
}
void setConfigDir(const std::string& dir) {
    configOverride() = dir;
}

bool ensureDir(const std::string& dir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories returns false for a folder that already exists, so its return value is
    // not used to judge success.
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        if (error) *error = "cannot create directory " + dir + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace eng::paths
