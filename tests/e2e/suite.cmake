# The client library against the local game server and image server (server/), through the host stand-in.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
