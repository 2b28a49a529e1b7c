# Labels and gauges are drawn by a real, empty engine from pictures made in the case's folder.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE coralune PNG::PNG)
