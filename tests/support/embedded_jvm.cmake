# Included by a suite's suite.cmake: compiles the embedded-JVM fixture into ${suite}_tests, links the game
# library and the VM, and makes the host stand-in's class paths known and built first. A test during which
# the JNI checker warned fails.
target_sources(${suite}_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/EmbeddedJvm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JvmTest.cpp)
target_link_libraries(${suite}_tests PRIVATE coralune ${JAVA_JVM_LIBRARY})
target_compile_definitions(${suite}_tests PRIVATE
  CORALUNE_HOST_JAR="$<TARGET_PROPERTY:coralune_host,JAR_FILE>"
  CORALUNE_HOST_JAR_WITHOUT_REACHABILITY="$<TARGET_PROPERTY:coralune_host_without_reachability,JAR_FILE>"
  CORALUNE_HOST_JAR_PARTIAL_LAUNCHER="$<TARGET_PROPERTY:coralune_host_partial_launcher,JAR_FILE>"
  CORALUNE_HOST_JAR_LANGUAGELESS_LAUNCHER="$<TARGET_PROPERTY:coralune_host_languageless_launcher,JAR_FILE>")
add_dependencies(${suite}_tests coralune_host coralune_host_without_reachability coralune_host_partial_launcher
  coralune_host_languageless_launcher)
list(APPEND suite_test_properties FAIL_REGULAR_EXPRESSION "WARNING in native method|FATAL ERROR in native method")
