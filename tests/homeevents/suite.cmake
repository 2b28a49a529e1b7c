include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# The pictures of the screen are read back with libpng.
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
