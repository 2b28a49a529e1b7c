# Dialog texts count and replace their line marks through the host, so the suite runs with the embedded JVM.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# Temporary folders and test sheets of the draw suite's support.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
