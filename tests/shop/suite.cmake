# The shop talks to the game server through the game core; the host answers through the embedded JVM.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
