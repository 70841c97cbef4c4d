set(IH_FILES log.cpp random.cpp device.cpp paths.cpp settings.cpp)
