// The --input-script parser.
#include <string>
#include <string_view>

#include "engine/input/input_script.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string error;
    (void)eng::parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (error.size() > 400) __builtin_trap();  // an error line must stay short
    return 0;
}
