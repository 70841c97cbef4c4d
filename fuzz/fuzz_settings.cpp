// The settings.toml parser and its typed reads.
#include <string>

#include "engine/platform/settings.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    eng::Settings s;
    s.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.toml");
    // Each key is read as four types whatever it holds, so the conversions meet absent and
    // mismatched values too; plain and dotted names are both tried.
    for (const char* key : {"a", "quality", "audio.volume", "log.server", "x.y"}) {
        (void)s.getString(key);
        (void)s.getInt(key);
        (void)s.getFloat(key);
        (void)s.getBool(key);
    }
    return 0;
}
