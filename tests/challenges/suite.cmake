# The panel and pop-ups call the host (texts, banner, review), and the claim goes to the local HTTPS server.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
