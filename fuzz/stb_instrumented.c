/* Only in the libFuzzer build (scripts/fuzz): stb_truetype, stb_rect_pack and stb_image
   compiled from the system's headers with the fuzzer's instrumentation, so that a read past a
   buffer inside them is caught as it happens. The executable's copies take the place of the
   system library's for the fuzz targets; the game itself always links the system library. */
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#include <stb_image.h>
