// WAV and OGG sounds as the resource loader decodes them.
#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    (void)eng::loadAudioClipFromMemory(data, size, "fuzz");
    return 0;
}
