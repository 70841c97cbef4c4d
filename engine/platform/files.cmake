set(IH_FILES log.cpp random.cpp device.cpp paths.cpp settings.cpp window.cpp window_offscreen.cpp
    process_clock.cpp)
