#pragma once
// The shape the match list and the gift event list share: per record an id and two game-second
// marks joined by "_" and followed by "#". R is a record of exactly those three fields.

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/PrefText.h"

namespace ih {

template <class R>
std::string EncodeIdMarks(const std::vector<R>& prmRecords) {
    std::string text;
    for (const R& r : prmRecords) {
        const auto& [id, first, second] = r;
        text += PrefText::FormatInt(id) + "_" + PrefText::FormatInt(first) + "_" +
                PrefText::FormatInt(second) + "#";
    }
    return text;
}

// Records with fewer than three fields, or with a field that is not a number (with a warning
// line naming `prmKey`), are skipped.
template <class R>
std::vector<R> DecodeIdMarks(const char* prmKey, std::string_view prmPref) {
    std::vector<R> out;
    for (const PrefText::ListRecord& rec : PrefText::SplitRecords(prmKey, prmPref, '#', '_', 3)) {
        const auto id = PrefText::ParseInt(rec.fields[0]);
        const auto first = PrefText::ParseInt64(rec.fields[1]);
        const auto second = PrefText::ParseInt64(rec.fields[2]);
        if (!id || !first || !second) {
            PrefText::WarnDamaged(prmKey, rec.text,
                                  "a field is not a number; the record is skipped");
            continue;
        }
        out.push_back(R{*id, *first, *second});
    }
    return out;
}

}  // namespace ih
