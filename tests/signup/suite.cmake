include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)
# Pictures of the screens are written here, to be looked at.
target_compile_definitions(${suite}_tests PRIVATE SIGNUP_PICTURE_DIR="${CMAKE_BINARY_DIR}/test-pictures/signup")
