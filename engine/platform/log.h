#pragma once
// The debug log: info, warning and error lines to stderr and, once opened, to a log file.

#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(Level level, std::string_view message);

// The size past which the log file is moved to "<file>.1" (replacing an older one) and begun
// again, at opening and while the game runs: a log never grows without bound.
constexpr long kFileLimitBytes = 4L << 20;

// Appends to this file from now on (the folder is created). False when it cannot be opened.
bool openFile(const std::string& path, long limitBytes = kFileLimitBytes);
void closeFile();
// Lines below this level are not written to stderr (the file gets everything).
void setStderrLevel(Level level);
// Keeps a copy of every line in memory (tests read it back); off by default.
void setCapture(bool on);
const std::vector<std::string>& captured();
void clearCaptured();

}  // namespace eng::log
