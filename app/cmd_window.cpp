#include <cstdio>

#include "app/commands.h"

namespace app {

int runWindow(const Options&) {
    std::fprintf(stderr, "ironhive: this build has no window yet; run with --headless\n");
    return 2;
}

int runScreenshot(const Options&) {
    std::fprintf(stderr, "ironhive: this build cannot render yet\n");
    return 2;
}

}  // namespace app
