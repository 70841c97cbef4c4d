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

namespace ih {

namespace {

// The level's own spelling, for a name written any way setLevelByName accepts.
std::optional<std::string> CanonicalQuality(const std::string& prmName) {
    eng::QualitySettings probe;
    if (!probe.setLevelByName(prmName)) return std::nullopt;
    return probe.current().name;
}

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

std::string Volume(float v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

PlayerSettings& PlayerSettings::Get() {
    static PlayerSettings instance;
    return instance;
}

void PlayerSettings::Reset() {
    *this = PlayerSettings();
}

void PlayerSettings::Load(const std::string& prmPath) {
    eng::Settings file;
    file.load(prmPath);  // a file that cannot be read is reported there; the defaults stay
    Use(file, prmPath);
}

void PlayerSettings::Use(const eng::Settings& prmFile, const std::string& prmPath) {
    ccvPath = prmPath;
    Interpret(prmFile, prmPath);
}

bool PlayerSettings::IsOtherPartsKey(const std::string& prmKey) {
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
    theFile = Values();
    lstUnknown.clear();
    for (const auto& [key, raw] : file.values()) {
        const bool quoted = file.quotedValue(key);
        auto bad = [&, key = key, raw = raw](const std::string& prmWant) {
            WarnOnce(prmOrigin + ": " + key + " = " + eng::printableExcerpt(raw) + " is not " +
                     prmWant + "; the default is used");
        };
        if (key == kMasterVolume || key == kEffectsVolume) {
            const auto v = file.getFloat(key);
            if (!v || !std::isfinite(*v) || *v < 0.0 || *v > 1.0) {
                bad("a volume from 0 to 1");
                continue;
            }
            (key == kMasterVolume ? theFile.masterVolume : theFile.effectsVolume) =
                static_cast<float>(*v);
        } else if (key == kQuality) {
            const auto name = quoted ? CanonicalQuality(raw) : std::nullopt;
            if (!name) {
                bad("a quality level name (\"" + eng::quality().names().front() + "\" to \"" +
                    eng::quality().names().back() + "\")");
                continue;
            }
            theFile.quality = name;
        } else if (key == kFullscreen || key == kVsync) {
            const auto v = file.getBool(key);
            if (!v) {
                bad("true or false");
                continue;
            }
            (key == kFullscreen ? theFile.fullscreen : theFile.vsync) = *v;
        } else if (key == kLanguage) {
            const auto l = quoted ? LanguageFromName(raw) : std::nullopt;
            if (!l) {
                bad("\"system\", \"english\" or \"turkish\"");
                continue;
            }
            theFile.language = l;
        } else {
            if (!IsOtherPartsKey(key))
                WarnOnce(prmOrigin + ": unknown key " + key + " (kept in the file, not used)");
            lstUnknown.push_back({key, raw, quoted});
        }
    }
}

float PlayerSettings::MasterVolume() const {
    return theOverride.masterVolume.value_or(theFile.masterVolume.value_or(1.0f));
}

float PlayerSettings::EffectsVolume() const {
    return theOverride.effectsVolume.value_or(theFile.effectsVolume.value_or(1.0f));
}

std::optional<std::string> PlayerSettings::Quality() const {
    if (theOverride.quality) return CanonicalQuality(*theOverride.quality);
    return theFile.quality;
}

bool PlayerSettings::Fullscreen() const {
    return theOverride.fullscreen.value_or(theFile.fullscreen.value_or(false));
}

bool PlayerSettings::Vsync() const {
    return theOverride.vsync.value_or(theFile.vsync.value_or(true));
}

PlayerSettings::Language PlayerSettings::GetLanguage() const {
    return theOverride.language.value_or(theFile.language.value_or(Language::System));
}

bool PlayerSettings::SetMasterVolume(float prmValue) {
    theFile.masterVolume = std::clamp(prmValue, 0.0f, 1.0f);
    theOverride.masterVolume.reset();
    return Save();
}

bool PlayerSettings::SetEffectsVolume(float prmValue) {
    theFile.effectsVolume = std::clamp(prmValue, 0.0f, 1.0f);
    theOverride.effectsVolume.reset();
    return Save();
}

bool PlayerSettings::SetQuality(const std::string& prmLevelName) {
    const auto name = CanonicalQuality(prmLevelName);
    if (!name) return false;
    theFile.quality = name;
    theOverride.quality.reset();
    return Save();
}

bool PlayerSettings::SetFullscreen(bool prmOn) {
    theFile.fullscreen = prmOn;
    theOverride.fullscreen.reset();
    return Save();
}

bool PlayerSettings::SetVsync(bool prmOn) {
    theFile.vsync = prmOn;
    theOverride.vsync.reset();
    return Save();
}

bool PlayerSettings::SetLanguage(Language prmLanguage) {
    theFile.language = prmLanguage;
    theOverride.language.reset();
    return Save();
}

void PlayerSettings::ApplyToEngine() const {
    eng::audio().setMasterVolume(MasterVolume());
    eng::audio().setEffectsVolume(EffectsVolume());
    if (const auto q = Quality()) eng::quality().setLevelByName(*q);
    eng::Device& d = eng::device();
    if (d.fullscreen() != Fullscreen()) d.setFullscreen(Fullscreen());
    if (d.vsync() != Vsync()) d.setVsync(Vsync());
}

std::string PlayerSettings::Render() const {
    const Values& f = theFile;
    std::string s =
        "# Iron Hive settings. The game rewrites this file whenever a setting is changed in\n"
        "# its settings page; the keys are listed in the README.\n";
    if (!lstUnknown.empty()) {
        s +=
            "\n# Read by other parts of the game, or not known to this version; kept as written:\n";
        for (const UnknownKey& u : lstUnknown)
            s += u.key + " = " + (u.quoted ? Quoted(u.value) : u.value) + "\n";
    }
    s += "\n[audio]\n";
    s += "# 0 (silent) to 1 (full)\n";
    s += "master_volume = " + Volume(f.masterVolume.value_or(1.0f)) + "\n";
    s += "effects_volume = " + Volume(f.effectsVolume.value_or(1.0f)) + "\n";
    s += "\n[graphics]\n";
    std::string names;
    for (const std::string& n : eng::quality().names()) names += (names.empty() ? "" : ", ") + n;
    s += "# one of: " + names + "\n";
    if (f.quality)
        s += "quality = " + Quoted(*f.quality) + "\n";
    else
        s += "# quality = \"" + eng::quality().names().back() +
             "\"   (not chosen yet: the game picks one)\n";
    s += std::string("fullscreen = ") + (f.fullscreen.value_or(false) ? "true" : "false") + "\n";
    s += std::string("vsync = ") + (f.vsync.value_or(true) ? "true" : "false") + "\n";
    s += "\n[game]\n";
    s += "# \"system\" (follow the system's language), \"english\" or \"turkish\"\n";
    s +=
        std::string("language = \"") + LanguageName(f.language.value_or(Language::System)) + "\"\n";
    return s;
}

bool PlayerSettings::Save() {
    if (ccvPath.empty()) return true;  // no file: a run that keeps its settings in memory
    std::string error;
    const size_t slash = ccvPath.find_last_of('/');
    // The folder is made with the first setting kept (a folder that cannot be made fails the
    // write below, and says why).
    if (slash != std::string::npos && slash > 0)
        eng::paths::ensureDir(ccvPath.substr(0, slash), nullptr);
    if (eng::writeFileAtomic(ccvPath, Render(), &error)) return true;
    WarnOnce("settings not saved: " + error + "; the changes last until the game closes");
    return false;
}

void PlayerSettings::WarnOnce(const std::string& prmMessage) {
    if (std::find(lstWarned.begin(), lstWarned.end(), prmMessage) != lstWarned.end()) return;
    lstWarned.push_back(prmMessage);
    eng::log::warning(prmMessage);
}

std::optional<PlayerSettings::Language> PlayerSettings::LanguageFromName(
    const std::string& prmName) {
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
        default:
            return "system";
    }
}

}  // namespace ih
