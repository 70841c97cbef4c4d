set(IH_FILES bounded_file.cpp dir_lock.cpp printable_text.cpp log.cpp random.cpp device.cpp paths.cpp settings.cpp atomic_file.cpp window.cpp window_offscreen.cpp rasterizer_threads.cpp
    process_clock.cpp malloc_arenas.cpp exit_signals.cpp)
