set(IH_FILES engine_reset.cpp)
