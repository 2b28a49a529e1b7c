# Dialog texts count and replace their line marks through the host, so the suite runs with the embedded JVM.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
