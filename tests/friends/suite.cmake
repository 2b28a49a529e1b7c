# The friend actions talk to the local HTTPS server and the host stand-in in the embedded JVM.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# Pictures of the panel through the drawing suite's helpers.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
