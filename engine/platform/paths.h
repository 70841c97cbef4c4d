#pragma once
// Where the game keeps its files: saves and the log in the user data directory, settings in the
// user config directory. Both can be moved (command-line options).

#include <string>

namespace eng::paths {

// $XDG_DATA_HOME/ironhive, else ~/.local/share/ironhive, unless overridden.
std::string dataDir();
// $XDG_CONFIG_HOME/ironhive, else ~/.config/ironhive, unless overridden.
std::string configDir();
void setDataDir(const std::string& dir);
void setConfigDir(const std::string& dir);
// Creates the folder (and its parents). False, with `error` filled, when it cannot be made.
bool ensureDir(const std::string& dir, std::string* error);

}  // namespace eng::paths
