
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/tests/fuzz/fuzz_batch.cpp" "tests/fuzz/CMakeFiles/fuzz_batch.dir/fuzz_batch.cpp.o" "gcc" "tests/fuzz/CMakeFiles/fuzz_batch.dir/fuzz_batch.cpp.o.d"
  "/work/main/build-fuzz/tests/fuzz/fuzz_batch_autogen/mocs_compilation.cpp" "tests/fuzz/CMakeFiles/fuzz_batch.dir/fuzz_batch_autogen/mocs_compilation.cpp.o" "gcc" "tests/fuzz/CMakeFiles/fuzz_batch.dir/fuzz_batch_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-fuzz/cli/CMakeFiles/encode_command.dir/DependInfo.cmake"
  "/work/main/build-fuzz/encoding/CMakeFiles/encoding.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
