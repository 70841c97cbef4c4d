#pragma once
// A one-shot sound's object: it goes 5 seconds of game time after the sound started (paused
// time does not count), whatever the clip's length, unless it plays continuously.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvSound : public eng::Component {
  public:
    void awake() override;
    void update() override;

    eng::Weak<eng::AudioSource> asSound;
    float rtvCheckDisable = 5.0f;
    double nxtCheckDisable = 0.0;
    bool isContinuously = false;
};

}  // namespace ih
