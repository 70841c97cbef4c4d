#pragma once
// The player's settings file, settings.toml in the config directory: volumes, graphics quality,
// fullscreen, vsync and the interface language. The documented keys (README) are read with
// their types and ranges; an unknown key or a bad value is reported once, in the log, and the
// default takes its place. Every change the player makes is applied at once and the whole
// file is rewritten atomically; a file that cannot be written (read-only, a full disk) is
// reported once and the game goes on with the new values for the rest of the run. Command-line
// overrides last one run and never reach the file. The keys are the entries of
// game/persistence/data/SettingTable.h.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/settings.h"
#include "game/persistence/SettingEntry.h"

namespace ih {

class PlayerSettings {
  public:
    enum class Language { System, English, Turkish };

    static constexpr const char* kMasterVolume = "audio.master_volume";
    static constexpr const char* kEffectsVolume = "audio.effects_volume";
    static constexpr const char* kQuality = "graphics.quality";
    static constexpr const char* kFullscreen = "graphics.fullscreen";
    static constexpr const char* kVsync = "graphics.vsync";
    static constexpr const char* kLanguage = "game.language";

    PlayerSettings();

    // The process's settings.
    static PlayerSettings& Get();
    // The entry of a key, or none for a key the file does not have.
    static const SettingEntry* Find(std::string_view prmKey);

    // Forgets everything: defaults, no file, no overrides, no warnings given (tests).
    void Reset();
    // Reads the file (a missing file gives the defaults) and remembers it for saving.
    void Load(const std::string& prmPath);
    // The same from the file as already read into prmFile (the process's settings, so that
    // its lines are read, and complained about, once).
    void Use(const eng::Settings& prmFile, const std::string& prmPath);
    // Reads text as the file would be read; `prmOrigin` names it in warnings.
    void LoadText(const std::string& prmText, const std::string& prmOrigin);

    // The values in force: the one-run override, else the file's, else the default.
    float MasterVolume() const;
    float EffectsVolume() const;
    // The level name chosen, when one was chosen (absent: the game picks its own default).
    std::optional<std::string> Quality() const;
    bool Fullscreen() const;
    bool Vsync() const;
    Language GetLanguage() const;
    // The value in force of any setting, by its key: a Volume's number, a Flag, a Choice's name
    // or a chosen Quality's name ("" when none is chosen). A key of another kind (or no
    // setting) gives the kind's zero.
    float Number(std::string_view prmKey) const;
    bool Flag(std::string_view prmKey) const;
    std::string Text(std::string_view prmKey) const;

    // The player's choices: kept in the file (rewritten whole) and in force from now on. False
    // when the file could not be written (the choice is in force all the same).
    bool SetMasterVolume(float prmValue);
    bool SetEffectsVolume(float prmValue);
    bool SetQuality(const std::string& prmLevelName);
    bool SetFullscreen(bool prmOn);
    bool SetVsync(bool prmOn);
    bool SetLanguage(Language prmLanguage);
    // The same by key: a Volume is clamped to 0 to 1, a Choice must be one of its names, a
    // Quality a level name (false, and nothing changes, for another text).
    bool SetNumber(std::string_view prmKey, float prmValue);
    bool SetFlag(std::string_view prmKey, bool prmOn);
    bool SetText(std::string_view prmKey, const std::string& prmValue);

    // One-run overrides (the command line): in force, never written.
    void OverrideQuality(const std::string& prmLevelName);
    void OverrideFullscreen(bool prmOn);
    void OverrideLanguage(Language prmLanguage);

    // Puts the values in force into the engine: volumes, quality (when one is chosen) and the
    // display choices. The language is read by the player record (User).
    void ApplyToEngine() const;
    // The same for one setting (nothing for one the engine does not take).
    void ApplyToEngine(const SettingEntry& prmEntry) const;

    // Keys of the file that other parts of the game read (the remote log, telemetry, the
    // advertising service): no warning, and kept as written when the file is rewritten.
    static bool IsOtherPartsKey(const std::string& prmKey);
    // The file as read (empty before any), where those parts read their keys: they are in force
    // with the settings, so that a game started with other settings reads its own.
    const eng::Settings& File() const { return ccvFile; }

    // The whole file as it would be written.
    std::string Render() const;
    const std::string& Path() const { return ccvPath; }
    // "english" / "turkish" / "system"; nothing for another word.
    static std::optional<Language> LanguageFromName(const std::string& prmName);
    static const char* LanguageName(Language prmLanguage);

  private:
    // A Volume's float, a Flag's bool, a Choice's or a Quality's name; one slot per entry of the
    // table, empty where the file (or the command line) says nothing.
    using Value = std::optional<std::variant<float, bool, std::string>>;
    void Interpret(const eng::Settings& prmFile, const std::string& prmOrigin);
    const Value& InForce(int prmIndex) const;
    bool Choose(int prmIndex, Value prmValue);
    bool Save();
    void WarnOnce(const std::string& prmMessage);

    std::string ccvPath;
    eng::Settings ccvFile;
    std::vector<Value> lstFile, lstOverride;
    // Keys this version does not know, and those of other parts, kept as written (key, raw
    // value, quoted).
    struct UnknownKey {
        std::string key, value;
        bool quoted;
    };
    std::vector<UnknownKey> lstUnknown;
    std::vector<std::string> lstWarned;
};

}  // namespace ih
