#include <cstdio>

#include "app/commands.h"

namespace app {

int runPrintSave(const Options&) {
    std::fprintf(stderr, "ironhive: this build has no save store yet\n");
    return 2;
}

}  // namespace app
