target_link_libraries(${suite}_tests PRIVATE coralune)
# The draw suite's fixture: an empty engine with a running scene, and sheets
# written to a temporary folder.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
