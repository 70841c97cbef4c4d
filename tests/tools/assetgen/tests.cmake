ih_test(test_tools_assetgen
        SOURCES ${IH_TEST_DIR}/asset_files.cpp ${IH_TEST_DIR}/resources_test.cpp
                ${IH_TEST_DIR}/winding_test.cpp
        LIBS nlohmann_json::nlohmann_json glm::glm PkgConfig::STB PkgConfig::SNDFILE)
target_include_directories(test_tools_assetgen PRIVATE ${TINYGLTF_INCLUDE_DIR})
target_compile_definitions(test_tools_assetgen PRIVATE IH_ASSET_PATHS="${IH_ASSET_PATHS}")
add_dependencies(test_tools_assetgen assets)
