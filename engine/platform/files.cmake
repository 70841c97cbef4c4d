set(IH_FILES bounded_file.cpp dir_lock.cpp printable_text.cpp log.cpp random.cpp device.cpp paths.cpp settings.cpp atomic_file.cpp window.cpp rasterizer_threads.cpp
    process_clock.cpp malloc_arenas.cpp exit_signals.cpp storage_flush.cpp)
# A browser has no EGL: there the page's canvas is the only surface.
if(EMSCRIPTEN)
    list(APPEND IH_FILES window_offscreen_none.cpp)
else()
    list(APPEND IH_FILES window_offscreen.cpp)
endif()
