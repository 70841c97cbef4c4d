/*
 * Keeps the table of quality levels, suggests one for a graphics device and switches between them.
 * The suggestion is only an index: nothing changes until it is passed to setLevel, which
 * setLevelByName also goes through. The whole program shares the one instance that quality()
 * creates on its first call.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <cctype>

namespace eng {

namespace {

std::string squash(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '-' && c != '_')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only `text` is lowered, so `part` has to be written in lower case or it never matches.
bool contains(const std::string& text, const char* part) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(part) != std::string::npos;
}

}  // namespace

// The values in braces are name, render scale, samples, draw distance and trilinear, in the order
// the struct declares them; the other fields keep their defaults unless set below.
QualitySettings::QualitySettings()
    : levels_{{"Very Low", 0.5f, 0, 200.0f, false}, {"Low", 0.75f, 0, 300.0f, false},
              {"Medium", 1.0f, 0, 450.0f, false},   {"High", 1.0f, 2, 600.0f, true},
              {"Very High", 1.0f, 4, 800.0f, true}, {"Ultra", 1.0f, 8, 1000.0f, true}},
      current_(kDefaultLevel) {
    levels_[0].effects = false;  // Very Low draws no particles or trails
    levels_[0].nearestTexels = levels_[1].nearestTexels = true;
    levels_[0].textureLimit = 128;
    levels_[1].textureLimit = 256;
    levels_[2].textureLimit = 256;
}

bool QualitySettings::isSoftwareRenderer(const std::string& r) {
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software rasterizer",
                          "microsoft basic render", "lavapipe"})
        if (contains(r, s)) return true;
    return false;
}

int QualitySettings::levelForDevice(const GraphicsDevice& d) const {
    auto level = [&](const char* name) {
        // Names must match the table exactly, capitals and spaces included; one that is not found
        // yields the current level.
        for (int i = 0; i < levelCount(); ++i)
            if (levels_[i].name == name) return i;
        return current_;
    };
    if (isSoftwareRenderer(d.renderer)) return level(d.cpuCores >= 2 ? "Medium" : "Low");
    // Phone GPUs of a decade ago, and laptop graphics before the Iris and UHD generations.
    for (const char* s : {"mali-4", "adreno (tm) 2", "adreno (tm) 3", "powervr sgx", "videocore"})
        if (contains(d.renderer, s)) return level("Low");
    // "uhd graphics" also contains "hd graphics", so the newer chips have to be excluded by name.
    if (contains(d.renderer, "intel") && contains(d.renderer, "hd graphics") &&
        !contains(d.renderer, "uhd"))
        return level("High");
    return level("Very High");
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> n;
    for (const auto& l : levels_) n.push_back(l.name);
    return n;
}

void QualitySettings::setLevel(int index, bool) {
    current_ = std::clamp(index, 0, levelCount() - 1);
    // Goes up even when the index stays the same, so a repeated choice also counts as a change.
    ++revision_;
}

bool QualitySettings::setLevelByName(const std::string& name) {
    const std::string want = squash(name);
    for (int i = 0; i < levelCount(); ++i)
        if (squash(levels_[i].name) == want) {
            setLevel(i);
            return true;
        }
    return false;
}

QualitySettings& quality() {
    static QualitySettings q;
    return q;
}

}  // namespace eng
