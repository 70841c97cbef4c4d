#pragma once
// One setting of the settings file, as game/persistence/data/SettingTable.h declares it: its
// key, its kind of value and default, the comment the file shows above it, and its row of the
// settings page with the label's sentence in English and Turkish.

#include <string_view>

namespace ih {

enum class SettingKind {
    Volume,   // 0 to 1, written with two decimals; the page steps it by a tenth
    Flag,     // true or false; the page turns it on and off
    Quality,  // a graphics quality level name, quoted; absent until chosen
    Choice,   // one of the entry's quoted names; the page steps through them
};

// What the engine does with a value, when it does anything (SettingTarget::None: the game reads
// the value where it needs it).
enum class SettingTarget { None, MasterVolume, EffectsVolume, Quality, Fullscreen, Vsync };

// One name of a Choice: the page shows `sentence` when it names one, else `shown` as it is.
struct SettingChoice {
    std::string_view name;
    std::string_view sentence;
    std::string_view shown;
};

struct SettingEntry {
    std::string_view key;  // "section.name"; the file groups the keys by section
    SettingKind kind;
    SettingTarget target;
    // The default: Volume `number`, Flag `flag`, Choice the first of `choices`; a Quality is
    // not chosen by default.
    float number;
    bool flag;
    const SettingChoice* choices;
    int choiceCount;
    std::string_view comment;  // the file's comment line above the key ("" for none)
    std::string_view rowName;  // the page's element names: "txtSetting_" + rowName, ...
    std::string_view sentence;
    std::string_view en;
    std::string_view tr;
};

}  // namespace ih
