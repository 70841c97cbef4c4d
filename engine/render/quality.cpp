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

}  // namespace

QualitySettings::QualitySettings()
    : levels_{{"Very Low", 0.5f, 0, 200.0f},  {"Low", 0.75f, 0, 300.0f},
              {"Medium", 1.0f, 0, 450.0f},    {"High", 1.0f, 2, 600.0f},
              {"Very High", 1.0f, 4, 800.0f}, {"Ultra", 1.0f, 8, 1000.0f}},
      current_(4) {
    levels_[0].effects = false;  // Very Low draws no particles or trails
}

std::vector<std::string> QualitySettings::names() const {
    std::vector<std::string> n;
    for (const auto& l : levels_) n.push_back(l.name);
    return n;
}

void QualitySettings::setLevel(int index, bool) {
    current_ = std::clamp(index, 0, levelCount() - 1);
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
