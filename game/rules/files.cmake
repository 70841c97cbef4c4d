set(IH_FILES Lib_Market.cpp Lib_Amounts.cpp Lib_Tools.cpp Lib_MeshPaths.cpp Lib_ImagePaths.cpp
    Lib_TemplatePaths.cpp Lib_SoundPath.cpp Lib_Texture.cpp)
