include(${CMAKE_CURRENT_SOURCE_DIR}/support/embedded_jvm.cmake)

# The loader class that the tests define in the VM's application class loader, so that the library is loaded as
# the host loads it and its entry points are found by name.
set(entries_loader_source ${CMAKE_CURRENT_LIST_DIR}/java/jp/dovu/test/LibraryLoading.java)
set(entries_loader_dir ${CMAKE_CURRENT_BINARY_DIR}/entries-java)
set(entries_loader_class ${entries_loader_dir}/jp/dovu/test/LibraryLoading.class)
add_custom_command(OUTPUT ${entries_loader_class}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 17 -Xlint:all -Werror -d ${entries_loader_dir} ${entries_loader_source}
  DEPENDS ${entries_loader_source}
  VERBATIM)
add_custom_target(entries_library_loader DEPENDS ${entries_loader_class})
add_dependencies(${suite}_tests entries_library_loader)
target_compile_definitions(${suite}_tests PRIVATE
  CORALUNE_LIBRARY_FILE="$<TARGET_FILE:coralune>"
  ENTRIES_LOADER_CLASS_FILE="${entries_loader_class}")
