/*
 * Converts portal records to text and back. Encode calls FormatPosition for the position field and
 * Decode hands that field to ParsePosition, so these two must agree on the form, and its text must
 * stay free of _ and # or the record would split in the wrong place. Fractions are lost on the
 * way: position and angle are rounded when written and read as whole numbers.
 */
#include "game/persistence/PrefCodec_Portals.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PrefText.h"

namespace ih {

namespace {

constexpr const char* kKey = PlayerPrefKey::LAVPortals.name;

// Takes the whole record only for the warning text. A number other than 1, such as 2, gives false
// without a warning.
bool readFlag(std::string_view field, std::string_view record) {
    const std::optional<int> n = PrefText::ParseInt(field);
    if (!n) PrefText::WarnDamaged(kKey, record, "a flag is not a number; it reads as 0");
    return n && *n == 1;
}

}  // namespace

std::string PrefCodec_Portals::FormatPosition(const glm::vec3& p) {
    std::string text = "(";
    text += PrefText::FormatRounded(p.x);
    text += ", ";
    text += PrefText::FormatRounded(p.y);
    text += ", ";
    text += PrefText::FormatRounded(p.z);
    text += ")";
    return text;
}

std::optional<glm::vec3> PrefCodec_Portals::ParsePosition(std::string_view prmText) {
    // The views in parts point into this string, so it has to live until the parsing is done.
    std::string bare;
    for (char c : prmText)
        if (c != '(' && c != ')') bare += c;
    const std::vector<std::string_view> parts = PrefText::Split(bare, ',');
    // A short position does not count as a failure: Decode gets a value and keeps the record,
    // placed at the origin.
    if (parts.size() < 3) return glm::vec3(0.0f);
    glm::vec3 v(0.0f);
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> n = PrefText::ParseInt(parts[i]);
        if (!n) return std::nullopt;
        v[i] = static_cast<float>(*n);
    }
    return v;
}

std::string PrefCodec_Portals::Encode(const std::vector<PortalRecord>& prmRecords) {
    std::string text;
    for (const PortalRecord& r : prmRecords) {
        for (const std::string& field :
             {PrefText::FormatInt(r.ccvPortalId), PrefText::FormatInt(r.ccvUnitKindDetailId),
              FormatPosition(r.vecPos), PrefText::FormatRounded(r.ccvRotY),
              PrefText::FormatFlag(r.isDeployed)}) {
            text += field;
            text += '_';
        }
        text += PrefText::FormatFlag(r.isActive);
        text += '#';
    }
    return text;
}

std::vector<PortalRecord> PrefCodec_Portals::Decode(std::string_view prmPref) {
    std::vector<PortalRecord> out;
    for (const PrefText::ListRecord& rec : PrefText::SplitRecords(kKey, prmPref, '#', '_', 6)) {
        const auto& f = rec.fields;
        const auto id = PrefText::ParseInt(f[0]);
        const auto kind = PrefText::ParseInt(f[1]);
        const auto pos = ParsePosition(f[2]);
        const auto rot = PrefText::ParseInt(f[3]);
        if (!id || !kind || !pos || !rot) {
            PrefText::WarnDamaged(kKey, rec.text, "a field is not a number; the record is skipped");
            continue;
        }
        PortalRecord r;
        r.ccvPortalId = *id;
        r.ccvUnitKindDetailId = *kind;
        r.vecPos = *pos;
        r.ccvRotY = static_cast<float>(*rot);
        // Flags are read only once the other fields have passed, so a skipped record gives no flag
        // warnings.
        r.isDeployed = readFlag(f[4], rec.text);
        r.isActive = readFlag(f[5], rec.text);
        out.push_back(r);
    }
    return out;
}

}  // namespace ih
