# The store purchase screen talks to the host's store and, through the game core, to the game server.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
