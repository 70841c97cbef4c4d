#pragma once
// Sounds are loaded here and played by the audio layer, which owns the clip type.

#include "engine/audio/audio_clip.h"
