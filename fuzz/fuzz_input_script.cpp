// The --input-script parser.
#include <string>
#include <string_view>

#include "engine/input/input_script.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string error;
    (void)eng::parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
    // An error line shows at most 80 characters of the line and of the word (each possibly
    // escaped to four bytes): it stays short whatever the input.
    if (error.size() > 1000) __builtin_trap();
    return 0;
}
