/*
 * Parses settings text line by line into two maps under the same full key, one with the raw text
 * and one telling whether it was quoted. Conversion to a number or boolean waits until a getter
 * asks, so a value of the wrong type gives no warning at parsing, just an empty optional later.
 * Parsing adds to what is already held: a repeated key takes the last value, and keys from an
 * earlier load stay unless clear() is called.
 */
#include "engine/platform/settings.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "engine/platform/bounded_file.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"

namespace eng {

namespace {

// The carriage return is stripped too, because getline leaves it at the end of each line of a file
// with CRLF endings.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool validKey(const std::string& k) {
    if (k.empty()) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// Reads a basic string starting after the opening quote; returns false on a bad escape or a
// missing closing quote. `rest` gets what follows the closing quote.
bool readQuoted(const std::string& v, size_t start, std::string& out, std::string& rest) {
    for (size_t i = start; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '"') {
            rest = trim(v.substr(i + 1));
            return true;
        }
        if (c == '\\') {
            // Steps onto the escaped character, so an escaped quote does not end the string. A
            // backslash at the very end has nothing to escape and fails.
            if (++i >= v.size()) return false;
            switch (v[i]) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                default:
                    return false;
            }
        } else {
            out += c;
        }
    }
    return false;
}

}  // namespace

bool Settings::load(const std::string& path) {
    std::string text;
    const FileReadResult read = readFileBounded(path, file_limits::kSettings, text);
    if (!read.ok()) {
        // A missing file is the usual first run; anything else unreadable is worth a line.
        if (read.status != FileReadStatus::Missing)
            log::warning("settings " + read.error + "; the defaults are used");
        return false;
    }
    parse(text, path);
    return true;
}

void Settings::parse(const std::string& text, const std::string& origin) {
    std::istringstream in(text);
    std::string line, section;
    int lineNo = 0, badLines = 0;
    // A damaged or binary file would give a warning for each of thousands of lines: the first
    // few are named, the rest only counted.
    auto bad = [&](const std::string& why) {
        // Counts every bad line, but only the first kReportedBadLines get a warning of their own.
        if (++badLines <= kReportedBadLines)
            log::warning(origin + ":" + std::to_string(lineNo) + ": " + why + "; line skipped");
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (t[0] == '[') {
            const size_t close = t.find(']');
            // For "[video]" the bracket closes at index 6, so 5 characters from index 1 give
            // "video". Without a closing bracket the name is empty, which validKey refuses.
            const std::string name = close == std::string::npos ? "" : trim(t.substr(1, close - 1));
            if (!validKey(name)) {
                bad("bad section header");
                continue;
            }
            section = name;
            continue;
        }
        // The first '=' splits the line, so a value may contain more of them.
        const size_t eq = t.find('=');
        if (eq == std::string::npos) {
            bad("expected key = value");
            continue;
        }
        const std::string key = trim(t.substr(0, eq));
        std::string value = trim(t.substr(eq + 1));
        if (!validKey(key) || value.empty()) {
            bad("expected key = value");
            continue;
        }
        // Under [video], "width = 1280" is stored as "video.width"; before the first section the
        // key stands alone.
        const std::string full = section.empty() ? key : section + "." + key;
        if (value[0] == '"') {
            std::string s, rest;
            // After the closing quote only a comment may follow: "a" # note passes, "a" b does
            // not. A '#' inside the quotes belongs to the string.
            if (!readQuoted(value, 1, s, rest) || !(rest.empty() || rest[0] == '#')) {
                bad("unterminated or malformed string");
                continue;
            }
            values_[full] = s;
            quoted_[full] = true;
        } else {
            // Unquoted values end at the first '#': "5 # lives" becomes "5".
            const size_t hash = value.find('#');
            if (hash != std::string::npos) value = trim(value.substr(0, hash));
            values_[full] = value;
            quoted_[full] = false;
        }
    }
    // With 8 bad lines, 5 have been named and this line reports 8 in all, 3 more than those named.
    if (badLines > kReportedBadLines)
        log::warning(origin + ": " + std::to_string(badLines) + " lines skipped in all (" +
                     std::to_string(badLines - kReportedBadLines) + " more than those named)");
}

bool Settings::isQuoted(const std::string& key) const {
    auto it = quoted_.find(key);
    return it != quoted_.end() && it->second;
}

std::optional<std::string> Settings::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<long long> Settings::getInt(const std::string& key) const {
    auto s = getString(key);
    // Quoting makes a value text for good: "5" in quotes is readable through getString but is no
    // integer.
    if (!s || isQuoted(key)) return std::nullopt;
    long long v = 0;
    auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
    // The whole value must be used up: "12px" stops after 12 and is refused, as is "3.5". A number
    // too large for long long fails through ec.
    if (ec != std::errc() || p != s->data() + s->size()) return std::nullopt;
    return v;
}

std::optional<double> Settings::getFloat(const std::string& key) const {
    auto s = getString(key);
    if (!s || isQuoted(key)) return std::nullopt;
    double v = 0;
    // A whole number is accepted here as well, so "5" reads as 5.0.
    if (!parseNumberText(*s, v)) return std::nullopt;
    return v;
}

std::optional<bool> Settings::getBool(const std::string& key) const {
    auto s = getString(key);
    if (!s || isQuoted(key)) return std::nullopt;
    // Exact, lower-case spellings only: "True", "1" and "yes" all give no value, and boolOr then
    // returns its fallback.
    if (*s == "true") return true;
    if (*s == "false") return false;
    return std::nullopt;
}

Settings& settings() {
    static Settings instance;
    return instance;
}

}  // namespace eng
