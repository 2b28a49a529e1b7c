# The fish suite: the fish family over the engine and the app package's fish sheets.
target_sources(${suite}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/draw/DrawTestSupport.cpp)
target_link_libraries(${suite}_tests PRIVATE coralune PNG::PNG)
