#include <cstdio>

#include "app/commands.h"

namespace app {

int runDescribeDistrict(const Options&) {
    std::fprintf(stderr, "ironhive: this build has no district content yet\n");
    return 2;
}

}  // namespace app
