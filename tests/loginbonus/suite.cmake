# The login bonus board on the real engine with the app package's art; the host stand-in records the memory release.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
