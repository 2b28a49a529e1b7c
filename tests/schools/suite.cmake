# Schools and pairs on a real, empty engine; the birth requests go to the local HTTPS server through the host
# stand-in.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
