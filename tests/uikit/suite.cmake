target_link_libraries(${suite}_tests PRIVATE coralune)
# The fixtures write their own pictures and sheets with the drawing suite's helpers.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
