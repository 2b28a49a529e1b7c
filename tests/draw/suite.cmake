# The fixtures write their own pictures.
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
