include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
