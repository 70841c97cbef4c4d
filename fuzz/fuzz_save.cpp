// Every save decoder: the first byte picks one, the rest is the stored text.
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "fuzz/save_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    if (size == 0) return 0;
    fuzz::decodeSave(data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}
