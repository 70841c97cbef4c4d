/* The fuzz targets only (scripts/fuzz, and their replays in the default tests): stb_truetype,
   stb_rect_pack and stb_image compiled from the system's headers with the build's
   instrumentation (the sanitizers, and libFuzzer's coverage under scripts/fuzz), so that a read
   past a buffer inside them is caught as it happens. Each target links these objects itself, so
   its copies take the place of the system library's (check_own_decoders.cmake makes sure); the
   game itself always links the system library. */
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <stb_image.h>
