#pragma once
// The player's settings file ($XDG_CONFIG_HOME/ironhive/settings.toml): a small TOML subset of
// `key = value` lines with strings, integers, floats and booleans, `[section]` headers (keys
// become "section.key") and `#` comments. Unknown keys are kept; a line that cannot be read is
// skipped with a warning naming the line, never fatal.

#include <map>
#include <optional>
#include <string>

namespace eng {

class Settings {
  public:
    // Lines that cannot be read are named in a warning each up to this many; past it one more
    // warning gives their count.
    static constexpr int kReportedBadLines = 5;

    // Reads the file; a missing file is an empty settings set (not an error).
    bool load(const std::string& path);
    // Parses text as the file would be parsed; `origin` names it in warnings.
    void parse(const std::string& text, const std::string& origin);

    std::optional<std::string> getString(const std::string& key) const;
    std::optional<long long> getInt(const std::string& key) const;
    std::optional<double> getFloat(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;

    std::string stringOr(const std::string& key, const std::string& fallback) const {
        return getString(key).value_or(fallback);
    }
    long long intOr(const std::string& key, long long fallback) const {
        return getInt(key).value_or(fallback);
    }
    bool boolOr(const std::string& key, bool fallback) const {
        return getBool(key).value_or(fallback);
    }
    void set(const std::string& key, const std::string& rawValue) {
        values_[key] = rawValue;
        quoted_[key] = false;
    }
    size_t size() const { return values_.size(); }
    // Every key read, with its raw value (strings unquoted), in key order.
    const std::map<std::string, std::string>& values() const { return values_; }
    // Whether the key's value was written as a quoted string.
    bool quotedValue(const std::string& key) const { return isQuoted(key); }
    void clear() {
        values_.clear();
        quoted_.clear();
    }

  private:
    bool isQuoted(const std::string& key) const;
    // Raw values: strings unquoted and unescaped, everything else as written.
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> quoted_;
};

Settings& settings();

}  // namespace eng
