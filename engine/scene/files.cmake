set(IH_FILES euler.cpp transform.cpp game_object.cpp scene.cpp scene_manager.cpp)
