target_link_libraries(${suite}_tests PRIVATE coralune)
# The like-history badges are real nine-slice sprites and atlas labels over pictures written by the draw suite's
# helpers.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
