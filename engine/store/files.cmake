set(IH_FILES key_value_store.cpp memory_store.cpp sqlite_store.cpp prefs_store.cpp)
