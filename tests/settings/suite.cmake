# The settings screens talk to the host (web pages, share, clipboard, texts) and to the game server.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# Temporary folders and sheet property lists of the draw suite's support.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
