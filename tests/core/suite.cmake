include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# Thumbnail pictures are written by the draw suite's helpers.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
