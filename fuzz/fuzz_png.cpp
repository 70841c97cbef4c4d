// PNG pictures as the resource loader reads them.
#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    (void)eng::loadPngFromMemory(data, size, "fuzz");
    return 0;
}
