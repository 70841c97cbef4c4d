// TrueType fonts: opening, baking atlases at a small and a large size, laying text out.
#include <vector>

#include "engine/render/font.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    eng::Font f("fuzz", std::vector<uint8_t>(data, data + size));
    if (!f.valid()) return 0;
    eng::TextLayout l;
    eng::layoutText(f, 11, "Ağaç ŞİĞ ıöü ?~", 0, false, eng::HorizontalAlign::Left, l);
    eng::layoutText(f, 40, "Wq", 50, true, eng::HorizontalAlign::Center, l);
    return 0;
}
