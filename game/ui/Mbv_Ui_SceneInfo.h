#pragma once
// The scene-information panel: the game second and the frame rate.

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace ih {

class Mbv_Ui_SceneInfo : public eng::Component {
  public:
    void SetValues(int64_t prmSecond, const std::string& prmFps) {
        ccvSecond = prmSecond;
        ccvFps = prmFps;
    }
    int64_t ccvSecond = 0;
    std::string ccvFps;
};

}  // namespace ih
