# The client library against the local game server and image server (server/), through the host stand-in.
include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# The server's own handling of bad input and of its admin page, spoken to directly.
add_test(NAME e2e_server_pages COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/server_pages_test.py)
set_tests_properties(e2e_server_pages PROPERTIES TIMEOUT 120)
