target_link_libraries(${suite}_tests PRIVATE coralune)
# The scenes' art is loaded by a real, empty engine reading the repository's app package.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
