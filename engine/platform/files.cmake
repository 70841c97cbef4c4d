set(IH_FILES log.cpp random.cpp device.cpp paths.cpp settings.cpp atomic_file.cpp window.cpp window_offscreen.cpp)
