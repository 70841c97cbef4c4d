/*
 * Keeps the player's settings in two lists parallel to settings::kSettings, one for values from
 * the file or the settings page and one for overrides. Loading goes through Interpret, which
 * checks each raw value by its kind and leaves an entry empty when the value is unusable. Readers
 * go through InForce, which prefers the override, and fall back to the table's default. Setters
 * check the kind, then Choose stores the value, drops the override and rewrites the file. A setter
 * does not touch the engine; ApplyToEngine must be called for the change to be seen or heard.
 */
#include "game/persistence/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_system.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/platform/printable_text.h"
#include "engine/platform/settings.h"
#include "engine/render/quality.h"
#include "game/persistence/data/SettingTable.h"

namespace ih {

namespace {

// The level's own spelling, for a name written any way setLevelByName accepts.
std::optional<std::string> CanonicalQuality(const std::string& prmName) {
    // The name is tried on a local object, so testing it does not switch the level held by
    // eng::quality().
    eng::QualitySettings probe;
    if (!probe.setLevelByName(prmName)) return std::nullopt;
    return probe.current().name;
}

// Writes a text as a quoted value that stays on one line: a quote or backslash gets a backslash in
// front, and a line break or tab becomes a two-character escape. The text a"b comes out as "a\"b".
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Two decimals are kept, so 0.333 is written as 0.33 and is 0.33 after the next load, while the
// running game still holds 0.333.
std::string Volume(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// The index found here serves kSettings, lstFile and lstOverride alike. A key outside the table
// gives -1, which callers test before indexing.
int IndexOf(std::string_view prmKey) {
    for (int i = 0; i < settings::kSettingCount; ++i)
        if (settings::kSettings[i].key == prmKey) return i;
    return -1;
}

// The match is exact, capitals included. The result points into the entry's own choices.
const SettingChoice* ChoiceNamed(const SettingEntry& prmEntry, std::string_view prmName) {
    for (int i = 0; i < prmEntry.choiceCount; ++i)
        if (prmEntry.choices[i].name == prmName) return &prmEntry.choices[i];
    return nullptr;
}

// What a bad value of the entry's kind should have been, for the warning.
std::string Wanted(const SettingEntry& prmEntry) {
    switch (prmEntry.kind) {
        case SettingKind::Volume:
            return "a volume from 0 to 1";
        case SettingKind::Flag:
            return "true or false";
        case SettingKind::Quality:
            return "a quality level name (\"" + eng::quality().names().front() + "\" to \"" +
                   eng::quality().names().back() + "\")";
        case SettingKind::Choice:
            break;
    }
    // Choices are listed from the table, with "or" before the last: three names a, b and c read
    // "a", "b" or "c".
    std::string names;
    for (int i = 0; i < prmEntry.choiceCount; ++i) {
        if (i > 0) names += i + 1 == prmEntry.choiceCount ? " or " : ", ";
        names += "\"" + std::string(prmEntry.choices[i].name) + "\"";
    }
    return names;
}

// The name part of a key ("master_volume" of "audio.master_volume") and its section.
std::string_view NamePart(std::string_view prmKey) {
    // A key without a dot comes back whole: find gives npos, and npos + 1 wraps round to 0.
    return prmKey.substr(prmKey.find('.') + 1);
}
std::string_view SectionPart(std::string_view prmKey) {
    return prmKey.substr(0, prmKey.find('.'));
}

}  // namespace

// Both lists get one empty value per setting at once, so the getters can index them and answer
// with defaults before any file is loaded.
PlayerSettings::PlayerSettings()
    : lstFile(settings::kSettingCount), lstOverride(settings::kSettingCount) {}

PlayerSettings& PlayerSettings::Get() {
    static PlayerSettings instance;
    return instance;
}

const SettingEntry* PlayerSettings::Find(std::string_view prmKey) {
    const int i = IndexOf(prmKey);
    return i < 0 ? nullptr : &settings::kSettings[i];
}

// Assigning a fresh object clears the path, the overrides, the unknown keys and the remembered
// warnings together. With the path empty, Save writes nothing until Use names a file again.
void PlayerSettings::Reset() {
    *this = PlayerSettings();
}

void PlayerSettings::Load(const std::string& prmPath) {
    eng::Settings file;
    file.load(prmPath);  // a file that cannot be read is reported there; the defaults stay
    Use(file, prmPath);
}

void PlayerSettings::Use(const eng::Settings& prmFile, const std::string& prmPath) {
    // Use remembers the path, which makes later changes go to that file. LoadText skips this step,
    // so its text changes the values but not where they are saved.
    ccvPath = prmPath;
    Interpret(prmFile, prmPath);
}

bool PlayerSettings::IsOtherPartsKey(const std::string& prmKey) {
    // Keys listed here only escape the unknown-key warning; Interpret still stores them with the
    // unknown ones, so they survive a rewrite of the file.
    static constexpr const char* kKeys[] = {"log_server_url", "log_server_key", "telemetry",
                                            "ads_game_id"};
    for (const char* k : kKeys)
        if (prmKey == k) return true;
    return false;
}

void PlayerSettings::LoadText(const std::string& prmText, const std::string& prmOrigin) {
    eng::Settings file;
    file.parse(prmText, prmOrigin);
    Interpret(file, prmOrigin);
}

void PlayerSettings::Interpret(const eng::Settings& file, const std::string& prmOrigin) {
    ccvFile = file;
    // Starting from empty values means that a key absent from the new file returns to its default
    // instead of keeping the value of an earlier load. The overrides are left alone and still win
    // afterwards.
    lstFile.assign(settings::kSettingCount, Value());
    lstUnknown.clear();
    for (const auto& [key, raw] : file.values()) {
        const bool quoted = file.quotedValue(key);
        const int index = IndexOf(key);
        if (index < 0) {
            if (!IsOtherPartsKey(key))
                WarnOnce(prmOrigin + ": unknown key " + key + " (kept in the file, not used)");
            // The quoting is stored with the raw text so that Render can write the value back in
            // the form it had, a bare true staying bare.
            lstUnknown.push_back({key, raw, quoted});
            continue;
        }
        const SettingEntry& entry = settings::kSettings[index];
        Value value;
        switch (entry.kind) {
            case SettingKind::Volume:
                // A volume outside the range is refused, not clamped: 1.5 in the file gives a
                // warning and the default, whereas SetNumber turns 1.5 into 1.
                if (const auto v = file.getFloat(key);
                    v && std::isfinite(*v) && *v >= 0.0 && *v <= 1.0)
                    value = static_cast<float>(*v);
                break;
            case SettingKind::Flag:
                if (const auto v = file.getBool(key)) value = *v;
                break;
            case SettingKind::Quality:
                // Only a quoted name counts, and it is stored in the level's own spelling, not as
                // typed.
                if (const auto name = quoted ? CanonicalQuality(raw) : std::nullopt) value = *name;
                break;
            case SettingKind::Choice:
                if (quoted && ChoiceNamed(entry, raw)) value = raw;
                break;
        }
        if (!value) {
            // The entry stays empty, so the next Save replaces the bad text with the default, or
            // with a commented-out line for the quality.
            WarnOnce(prmOrigin + ": " + key + " = " + eng::printableExcerpt(raw) + " is not " +
                     Wanted(entry) + "; the default is used");
            continue;
        }
        lstFile[static_cast<size_t>(index)] = std::move(value);
    }
}

// An empty result means that neither list has a value and the caller must supply the default. The
// reference points into the lists, so it should not be held across a change of settings.
const PlayerSettings::Value& PlayerSettings::InForce(int prmIndex) const {
    const Value& over = lstOverride[static_cast<size_t>(prmIndex)];
    return over ? over : lstFile[static_cast<size_t>(prmIndex)];
}

float PlayerSettings::Number(std::string_view prmKey) const {
    const int i = IndexOf(prmKey);
    // The kind is checked before std::get, which throws when the value holds another type. A wrong
    // key or kind reads as 0.
    if (i < 0 || settings::kSettings[i].kind != SettingKind::Volume) return 0.0f;
    const Value& v = InForce(i);
    return v ? std::get<float>(*v) : settings::kSettings[i].number;
}

bool PlayerSettings::Flag(std::string_view prmKey) const {
    const int i = IndexOf(prmKey);
    if (i < 0 || settings::kSettings[i].kind != SettingKind::Flag) return false;
    const Value& v = InForce(i);
    return v ? std::get<bool>(*v) : settings::kSettings[i].flag;
}

std::string PlayerSettings::Text(std::string_view prmKey) const {
    const int i = IndexOf(prmKey);
    if (i < 0) return {};
    const SettingEntry& entry = settings::kSettings[i];
    const Value& v = InForce(i);
    // The first choice of an entry is its default, so reordering the choices in the table changes
    // what a player without a setting gets.
    if (entry.kind == SettingKind::Choice)
        return v ? std::get<std::string>(*v) : std::string(entry.choices[0].name);
    // A quality has no default text: empty means that none was chosen, and Quality() turns that
    // into nullopt.
    if (entry.kind != SettingKind::Quality || !v) return {};
    // An override is taken as written on the command line, in the level's own spelling.
    return CanonicalQuality(std::get<std::string>(*v)).value_or("");
}

// Expects a valid index and a value of the entry's type; the setters have checked both. The
// override has to go, or InForce would keep returning it and the player's choice would have no
// effect. The value is stored before the write, so a false result means that it is in force but
// not on disk.
bool PlayerSettings::Choose(int prmIndex, Value prmValue) {
    lstFile[static_cast<size_t>(prmIndex)] = std::move(prmValue);
    lstOverride[static_cast<size_t>(prmIndex)].reset();
    return Save();
}

bool PlayerSettings::SetNumber(std::string_view prmKey, float prmValue) {
    const int i = IndexOf(prmKey);
    if (i < 0 || settings::kSettings[i].kind != SettingKind::Volume) return false;
    return Choose(i, std::clamp(prmValue, 0.0f, 1.0f));
}

bool PlayerSettings::SetFlag(std::string_view prmKey, bool prmOn) {
    const int i = IndexOf(prmKey);
    if (i < 0 || settings::kSettings[i].kind != SettingKind::Flag) return false;
    return Choose(i, prmOn);
}

bool PlayerSettings::SetText(std::string_view prmKey, const std::string& prmValue) {
    const int i = IndexOf(prmKey);
    if (i < 0) return false;
    const SettingEntry& entry = settings::kSettings[i];
    // A choice entry with an unlisted name fails this test and is then refused by the next one,
    // leaving the stored value untouched.
    if (entry.kind == SettingKind::Choice && ChoiceNamed(entry, prmValue))
        return Choose(i, prmValue);
    if (entry.kind != SettingKind::Quality) return false;
    const auto name = CanonicalQuality(prmValue);
    // With an unknown level name the left side is false, so Choose is not called and nothing is
    // written.
    return name && Choose(i, *name);
}

float PlayerSettings::MasterVolume() const {
    return Number(kMasterVolume);
}

float PlayerSettings::EffectsVolume() const {
    return Number(kEffectsVolume);
}

std::optional<std::string> PlayerSettings::Quality() const {
    const std::string name = Text(kQuality);
    if (name.empty()) return std::nullopt;
    return name;
}

bool PlayerSettings::Fullscreen() const {
    return Flag(kFullscreen);
}

bool PlayerSettings::Vsync() const {
    return Flag(kVsync);
}

PlayerSettings::Language PlayerSettings::GetLanguage() const {
    return LanguageFromName(Text(kLanguage)).value_or(Language::System);
}

bool PlayerSettings::SetMasterVolume(float prmValue) {
    return SetNumber(kMasterVolume, prmValue);
}

bool PlayerSettings::SetEffectsVolume(float prmValue) {
    return SetNumber(kEffectsVolume, prmValue);
}

bool PlayerSettings::SetQuality(const std::string& prmLevelName) {
    return SetText(kQuality, prmLevelName);
}

bool PlayerSettings::SetFullscreen(bool prmOn) {
    return SetFlag(kFullscreen, prmOn);
}

bool PlayerSettings::SetVsync(bool prmOn) {
    return SetFlag(kVsync, prmOn);
}

bool PlayerSettings::SetLanguage(Language prmLanguage) {
    // Works only while the names from LanguageName match the choices in the settings table;
    // otherwise SetText refuses them and returns false.
    return SetText(kLanguage, LanguageName(prmLanguage));
}

void PlayerSettings::OverrideQuality(const std::string& prmLevelName) {
    // Stored without a check or a save. Text() tests the name when it is read, and a name that is
    // no level then counts as no choice, even if the file holds a good one. The key must stand in
    // the table, because the index is used directly.
    lstOverride[static_cast<size_t>(IndexOf(kQuality))] = prmLevelName;
}

void PlayerSettings::OverrideFullscreen(bool prmOn) {
    lstOverride[static_cast<size_t>(IndexOf(kFullscreen))] = prmOn;
}

void PlayerSettings::OverrideLanguage(Language prmLanguage) {
    lstOverride[static_cast<size_t>(IndexOf(kLanguage))] = std::string(LanguageName(prmLanguage));
}

void PlayerSettings::ApplyToEngine() const {
    for (const SettingEntry& entry : settings::kSettings) ApplyToEngine(entry);
}

void PlayerSettings::ApplyToEngine(const SettingEntry& prmEntry) const {
    eng::Device& d = eng::device();
    switch (prmEntry.target) {
        case SettingTarget::MasterVolume:
            eng::audio().setMasterVolume(Number(prmEntry.key));
            break;
        case SettingTarget::EffectsVolume:
            eng::audio().setEffectsVolume(Number(prmEntry.key));
            break;
        case SettingTarget::Quality:
            // Without a chosen level the engine keeps the one it has.
            if (const auto q = Quality()) eng::quality().setLevelByName(*q);
            break;
        case SettingTarget::Fullscreen:
            // The device is asked to switch only when its present state differs; the same holds
            // for vsync below.
            if (d.fullscreen() != Fullscreen()) d.setFullscreen(Fullscreen());
            break;
        case SettingTarget::Vsync:
            if (d.vsync() != Vsync()) d.setVsync(Vsync());
            break;
        case SettingTarget::None:
            break;
    }
}

// Builds the whole file anew from lstFile, not from InForce, so an override for one run does not
// become a saved setting. Comments that a player added by hand are not carried over.
std::string PlayerSettings::Render() const {
    std::string s =
        "# Iron Hive settings. The game rewrites this file whenever a setting is changed in\n"
        "# its settings page; the keys are listed in the README.\n";
    // These keys are written in full and must come before the first section header, since the
    // lines under a header carry only the name part of their key.
    if (!lstUnknown.empty()) {
        s +=
            "\n# Read by other parts of the game, or not known to this version; kept as written:\n";
        for (const UnknownKey& u : lstUnknown)
            s += u.key + " = " + (u.quoted ? Quoted(u.value) : u.value) + "\n";
    }
    // Each section once, in the order its first key stands in the table.
    std::vector<std::string_view> sections;
    // The search keeps a section from being listed twice even when its keys are not next to each
    // other in the table.
    for (const SettingEntry& entry : settings::kSettings)
        if (std::find(sections.begin(), sections.end(), SectionPart(entry.key)) == sections.end())
            sections.push_back(SectionPart(entry.key));
    for (std::string_view section : sections) {
        s += "\n[" + std::string(section) + "]\n";
        for (int i = 0; i < settings::kSettingCount; ++i) {
            const SettingEntry& entry = settings::kSettings[i];
            if (SectionPart(entry.key) != section) continue;
            if (!entry.comment.empty()) s += "# " + std::string(entry.comment) + "\n";
            const std::string name(NamePart(entry.key));
            const Value& v = lstFile[static_cast<size_t>(i)];
            switch (entry.kind) {
                case SettingKind::Volume:
                    s += name + " = " + Volume(v ? std::get<float>(*v) : entry.number) + "\n";
                    break;
                case SettingKind::Flag:
                    s += name + " = " + ((v ? std::get<bool>(*v) : entry.flag) ? "true" : "false") +
                         "\n";
                    break;
                case SettingKind::Quality: {
                    std::string names;
                    for (const std::string& n : eng::quality().names())
                        names += (names.empty() ? "" : ", ") + n;
                    s += "# one of: " + names + "\n";
                    // An unchosen quality is written as a comment, so the next load finds no key
                    // and the choice stays open. Writing it as a real line would turn the
                    // suggestion into the player's setting.
                    if (v)
                        s += name + " = " + Quoted(std::get<std::string>(*v)) + "\n";
                    else
                        s += "# " + name + " = \"" + eng::quality().names().back() +
                             "\"   (not chosen yet: the game picks one)\n";
                    break;
                }
                case SettingKind::Choice:
                    s += name + " = \"" +
                         (v ? std::get<std::string>(*v) : std::string(entry.choices[0].name)) +
                         "\"\n";
                    break;
            }
        }
    }
    return s;
}

bool PlayerSettings::Save() {
    if (ccvPath.empty()) return true;  // no file: a run that keeps its settings in memory
    std::string error;
    // For "a/b/settings" the folder is "a/b". A bare file name has no folder to make, and a slash
    // at position 0 means the root, which already exists.
    const size_t slash = ccvPath.find_last_of('/');
    // The folder is made with the first setting kept (a folder that cannot be made fails the
    // write below, and says why).
    if (slash != std::string::npos && slash > 0)
        eng::paths::ensureDir(ccvPath.substr(0, slash), nullptr);
    if (eng::writeFileAtomic(ccvPath, Render(), &error)) return true;
    // The values in memory are kept, so the game goes on with them. Repeated failures with the
    // same error text are logged once.
    WarnOnce("settings not saved: " + error + "; the changes last until the game closes");
    return false;
}

// Messages are compared as whole texts, so the same key with a different bad value is reported
// again.
void PlayerSettings::WarnOnce(const std::string& prmMessage) {
    if (std::find(lstWarned.begin(), lstWarned.end(), prmMessage) != lstWarned.end()) return;
    lstWarned.push_back(prmMessage);
    eng::log::warning(prmMessage);
}

std::optional<PlayerSettings::Language> PlayerSettings::LanguageFromName(
    const std::string& prmName) {
    // Lower case only; other spellings give nullopt, which GetLanguage reads as System.
    if (prmName == "system") return Language::System;
    if (prmName == "english") return Language::English;
    if (prmName == "turkish") return Language::Turkish;
    return std::nullopt;
}

const char* PlayerSettings::LanguageName(Language prmLanguage) {
    switch (prmLanguage) {
        case Language::English:
            return "english";
        case Language::Turkish:
            return "turkish";
        // Takes in Language::System and any value without a case of its own, so the result is a
        // name that LanguageFromName can read back.
        default:
            return "system";
    }
}

}  // namespace ih
