#pragma once
// Keyboard keys by what is printed on them. Names are upper case ("W", "ESCAPE", "F11"); the
// input script and the debug log use them.

#include <optional>
#include <string_view>

namespace eng {

enum class Key : int {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Escape,
    Space,
    Enter,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "W", "ESCAPE", "F11", "0" ...; "UNKNOWN" for Key::Unknown.
std::string_view keyName(Key k);
// The key of a printed name, case-insensitive ("escape" and "ESCAPE" both work; "ESC" and
// "RETURN" are accepted as other spellings). Nothing for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace eng
