// Only in a build with AddressSanitizer: libraries loaded at run time stay loaded until the
// process ends. The sound library loads its ALSA back end to look for a device and unloads it
// again, and SDL unloads the X11 extensions it loaded when the window closes; what those
// libraries keep for the process (ALSA's configuration cache) is then reported at exit as a
// leak from an "<unknown module>", which no suppression can name, and the run aborts. With the
// modules still mapped, the leak checker finds the blocks through their globals, and anything
// left is reported with the library's name (see the suppressions in cmd_window.cpp).
//
// Compiled into the executable itself (not the app library), so that the definition always
// takes the place of the C library's dlclose for every module.

#if defined(__SANITIZE_ADDRESS__)
#define IH_KEEP_MODULES_LOADED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IH_KEEP_MODULES_LOADED 1
#endif
#endif

#ifdef IH_KEEP_MODULES_LOADED
extern "C" int dlclose(void*) {
    return 0;
}
#endif
