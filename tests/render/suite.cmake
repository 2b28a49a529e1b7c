# Pictures are read back with the libraries themselves.
target_link_libraries(${suite}_tests PRIVATE PNG::PNG JPEG::JPEG)
