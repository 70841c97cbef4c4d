set(IH_FILES http_escape.cpp analytics_service.cpp)
# The desktop's transfers run on libcurl; a browser's through its own fetch.
if(EMSCRIPTEN)
    list(APPEND IH_FILES http_client_fetch.cpp)
else()
    list(APPEND IH_FILES http_client.cpp curl_library.cpp)
endif()
