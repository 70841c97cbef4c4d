set(IH_FILES http_client.cpp analytics_service.cpp curl_library.cpp)
