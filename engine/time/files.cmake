set(IH_FILES time.cpp frame_driver.cpp frame_stats.cpp)
