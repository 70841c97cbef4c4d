#pragma once
// The number formats and the splitting shared by every save encoding. Integers are plain
// decimal text with a leading "-" when negative; a float written to 0 decimals is rounded to the
// nearest whole number, halves away from zero. Readers accept surrounding spaces and nothing
// else: a piece that is not a whole number in range gives nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ih {

class PrefText {
  public:
    // Splits on `prmSeparator`, keeping empty pieces (a value ending with the separator gives
    // an empty last piece).
    static std::vector<std::string_view> Split(std::string_view prmText, char prmSeparator);

    static std::string FormatInt(int64_t prmValue) { return std::to_string(prmValue); }
    // Rounded to the nearest whole number, halves away from zero; never "-0". A value that is
    // not finite is written as 0.
    static std::string FormatRounded(float prmValue);
    static std::string FormatFlag(bool prmValue) { return prmValue ? "1" : "0"; }

    static std::optional<int> ParseInt(std::string_view prmText);
    static std::optional<int64_t> ParseInt64(std::string_view prmText);
    // A finite decimal number (whole or not).
    static std::optional<float> ParseFloat(std::string_view prmText);

    // Splits a list value into records (on `prmRecordSeparator`) and each record into fields
    // (on `prmFieldSeparator`). Records with fewer than `prmMinFields` fields are left out; an
    // empty record (the piece after the final separator) silently, any other with a warning.
    struct ListRecord {
        std::string_view text;
        std::vector<std::string_view> fields;
    };
    static std::vector<ListRecord> SplitRecords(const char* prmKey, std::string_view prmPref,
                                                char prmRecordSeparator, char prmFieldSeparator,
                                                size_t prmMinFields);

    // One warning line about a damaged piece of the value under `prmKey`.
    static void WarnDamaged(const char* prmKey, std::string_view prmRecord,
                            const std::string& prmWhatHappens);
};

}  // namespace ih
