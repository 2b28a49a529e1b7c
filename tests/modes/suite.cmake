include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
