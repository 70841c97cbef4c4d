#pragma once
// Every setting of settings.toml, in the order the settings page lists them (the file groups
// them by section, the sections in the order they first appear here). A new setting is one
// entry: the file reads and writes it, the page shows it with its label in both languages, and
// the game reads it with PlayerSettings::Get().Number / Flag / Text(key). The README's table of
// keys lists it too.

#include <iterator>

#include "game/persistence/SettingEntry.h"

namespace ih::settings {

inline constexpr SettingChoice kLanguages[] = {
    {"system", "SETTINGS_LANG_SYSTEM", ""},
    {"english", "", "English"},
    {"turkish", "", "Türkçe"},
};

// clang-format off
inline constexpr SettingEntry kSettings[] = {
    {"audio.master_volume", SettingKind::Volume, SettingTarget::MasterVolume, 1.0f, false,
     nullptr, 0, "0 (silent) to 1 (full)",
     "MasterVolume", "SETTINGS_MASTER_VOLUME", "Master Volume", "Genel Ses"},
    {"audio.effects_volume", SettingKind::Volume, SettingTarget::EffectsVolume, 1.0f, false,
     nullptr, 0, "",
     "EffectsVolume", "SETTINGS_EFFECTS_VOLUME", "Effects Volume", "Efekt Sesi"},
    {"graphics.quality", SettingKind::Quality, SettingTarget::Quality, 0.0f, false,
     nullptr, 0, "",
     "Quality", "SETTINGS_QUALITY", "Graphics Quality", "Grafik Kalitesi"},
    {"game.language", SettingKind::Choice, SettingTarget::None, 0.0f, false,
     kLanguages, static_cast<int>(std::size(kLanguages)),
     "\"system\" (follow the system's language), \"english\" or \"turkish\"",
     "Language", "SETTINGS_LANGUAGE", "Language", "Dil"},
    {"graphics.fullscreen", SettingKind::Flag, SettingTarget::Fullscreen, 0.0f, false,
     nullptr, 0, "",
     "Fullscreen", "SETTINGS_FULLSCREEN", "Fullscreen", "Tam Ekran"},
    {"graphics.vsync", SettingKind::Flag, SettingTarget::Vsync, 0.0f, true,
     nullptr, 0, "",
     "Vsync", "SETTINGS_VSYNC", "Vertical Sync", "Dikey Eşitleme"},
    {"game.aim_assist", SettingKind::Flag, SettingTarget::None, 0.0f, true,
     nullptr, 0, "a shot of the player's guns goes to an enemy a few degrees off its aim line",
     "AimAssist", "SETTINGS_AIM_ASSIST", "Aim Assist", "Nişan Yardımı"},
};
// clang-format on

inline constexpr int kSettingCount = static_cast<int>(std::size(kSettings));

}  // namespace ih::settings
