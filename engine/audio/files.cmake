set(IH_FILES audio_system.cpp null_audio.cpp openal_audio.cpp audio_source.cpp)
