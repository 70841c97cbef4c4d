// glTF models (text or binary) as the resource loader reads them; no external files.
#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const bool binary =
        size >= 4 && data[0] == 'g' && data[1] == 'l' && data[2] == 'T' && data[3] == 'F';
    auto t = eng::loadGltfFromMemory(data, size, binary, "", "fuzz.gltf", "fuzz");
    if (t) (void)t->findNode("x");
    return 0;
}
