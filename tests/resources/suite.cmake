# The tests write their own small PNG files.
target_link_libraries(${suite}_tests PRIVATE PNG::PNG)
