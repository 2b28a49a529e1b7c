# The visit scene and the home scene's reloads against the local game server (server/), through the host stand-in.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
