// JSON object templates: parsed, then copied into a scene, so that every component factory
// meets the hostile values too.
#include <string_view>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    // Nothing outside the input: a "model" or "texture" named in it resolves to nothing.
    static const bool rooted = [] {
        eng::resources().setAssetRoot("/nonexistent-fuzz-assets");
        return true;
    }();
    (void)rooted;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto t = eng::loadJsonTemplateFromText(text, "fuzz.json", "Prefabs/Fuzz");
    if (t) {
        eng::Scene scene("fuzz");
        t->instantiate(scene);
    }
    return 0;
}
