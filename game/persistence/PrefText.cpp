/*
 * Turns save text into pieces and numbers, and numbers back into text. The split functions return
 * views into the caller's text, so that text must outlive the pieces and records made from it. The
 * parsers share one helper and report unusable text as an empty optional rather than 0, which lets
 * a caller tell damage from a saved zero.
 */
#include "game/persistence/PrefText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/log.h"
#include "engine/platform/number_text.h"

namespace ih {

namespace {

std::string_view trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    // Trimming comes first so that text of nothing but spaces is caught by the empty check below.
    text = trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    if (!eng::parseNumberText(text, value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> PrefText::Split(std::string_view prmText, char prmSeparator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = prmText.find(prmSeparator, start);
        if (end == std::string_view::npos) {
            parts.push_back(prmText.substr(start));
            return parts;
        }
        parts.push_back(prmText.substr(start, end - start));
        // After a final separator `start` equals the text's length, which substr accepts: "4;7;"
        // gives "4", "7" and "". Empty text gives one empty piece, never an empty list.
        start = end + 1;
    }
}

std::vector<PrefText::ListRecord> PrefText::SplitRecords(const char* prmKey,
                                                         std::string_view prmPref,
                                                         char prmRecordSeparator,
                                                         char prmFieldSeparator,
                                                         size_t prmMinFields) {
    std::vector<ListRecord> records;
    for (std::string_view text : Split(prmPref, prmRecordSeparator)) {
        // Checked before the field count, since an empty record splits into one empty field and
        // would otherwise be reported as damaged.
        if (text.empty()) continue;
        std::vector<std::string_view> fields = Split(text, prmFieldSeparator);
        if (fields.size() < prmMinFields) {
            WarnDamaged(prmKey, text,
                        "too few fields (" + std::to_string(fields.size()) + " of " +
                            std::to_string(prmMinFields) + "); the record is skipped");
            continue;
        }
        records.push_back({text, std::move(fields)});
    }
    return records;
}

std::string PrefText::FormatRounded(float prmValue) {
    if (!std::isfinite(prmValue)) return "0";
    double r = std::round(static_cast<double>(prmValue));
    // A float can reach about 3.4e38, and converting a value outside int64's range is undefined,
    // so the clamp must come before the cast.
    constexpr double kMax = 9.0e18;  // well inside int64
    if (r > kMax) r = kMax;
    if (r < -kMax) r = -kMax;
    // The cast also drops the sign of zero: -0.4 rounds to -0.0 and is written "0", while -2.5
    // becomes "-3".
    return std::to_string(static_cast<int64_t>(r));
}

std::optional<int> PrefText::ParseInt(std::string_view prmText) {
    return parseWhole<int>(prmText);
}

std::optional<int64_t> PrefText::ParseInt64(std::string_view prmText) {
    return parseWhole<int64_t>(prmText);
}

std::optional<float> PrefText::ParseFloat(std::string_view prmText) {
    const std::optional<float> v = parseWhole<float>(prmText);
    // Infinity and NaN are refused here even if the number parser accepts them.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

void PrefText::WarnDamaged(const char* prmKey, std::string_view prmRecord,
                           const std::string& prmWhatHappens) {
    eng::log::warning(std::string(prmKey) + ": damaged value \"" + std::string(prmRecord) + "\"; " +
                      prmWhatHappens);
}

}  // namespace ih
