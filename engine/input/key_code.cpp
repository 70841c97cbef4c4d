/*
 * Translates keys to names and back through one table indexed by the value of Key, so that both
 * directions agree.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {

namespace {

// The order must match the enumerators of Key: Key::A is 1, so kNames[1] is "A". A key inserted in
// the enum needs its name at the same place, or the names after it shift.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "UNKNOWN", "A",      "B",        "C",     "D",     "E",         "F",      "G",      "H",
    "I",       "J",      "K",        "L",     "M",     "N",         "O",      "P",      "Q",
    "R",       "S",      "T",        "U",     "V",     "W",         "X",      "Y",      "Z",
    "0",       "1",      "2",        "3",     "4",     "5",         "6",      "7",      "8",
    "9",       "ESCAPE", "SPACE",    "ENTER", "TAB",   "BACKSPACE", "DELETE", "INSERT", "HOME",
    "END",     "PAGEUP", "PAGEDOWN", "UP",    "DOWN",  "LEFT",      "RIGHT",  "F1",     "F2",
    "F3",      "F4",     "F5",       "F6",    "F7",    "F8",        "F9",     "F10",    "F11",
    "F12",     "LSHIFT", "RSHIFT",   "LCTRL", "RCTRL", "LALT",      "RALT"};

}  // namespace

std::string_view keyName(Key k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

std::optional<Key> keyFromName(std::string_view name) {
    std::string upper(name);
    // The cast to unsigned char matters because toupper is undefined for negative values, which
    // non-ASCII bytes can have.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "ESC") return Key::Escape;
    if (upper == "RETURN") return Key::Enter;
    // Starts at 1 so that "UNKNOWN" is not accepted as a key.
    for (int i = 1; i < kKeyCount; ++i)
        if (kNames[i] == upper) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace eng
