#pragma once
// The resource paths of the game's two fonts, for the interface and for words in the world.

namespace ih {

struct FontPaths {
    FontPaths() = delete;
    static constexpr const char* kTahoma = "Externals/Fonts/Tahoma/TAHOMA";
    static constexpr const char* kTahomaBold = "Externals/Fonts/Tahoma/TAHOMABD";
};

}  // namespace ih
