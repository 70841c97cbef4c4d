set(IH_FILES Lib_Texture.cpp)
