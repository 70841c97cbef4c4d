set(IH_FILES key_code.cpp input.cpp input_sdl.cpp sdl_gamepads.cpp input_script.cpp
    input_script_driver.cpp)
