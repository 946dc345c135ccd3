
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/encoding/BarcodeEncoder.cpp" "encoding/CMakeFiles/encoding.dir/BarcodeEncoder.cpp.o" "gcc" "encoding/CMakeFiles/encoding.dir/BarcodeEncoder.cpp.o.d"
  "/work/main/encoding/FontSelection.cpp" "encoding/CMakeFiles/encoding.dir/FontSelection.cpp.o" "gcc" "encoding/CMakeFiles/encoding.dir/FontSelection.cpp.o.d"
  "/work/main/build-fuzz/encoding/encoding_autogen/mocs_compilation.cpp" "encoding/CMakeFiles/encoding.dir/encoding_autogen/mocs_compilation.cpp.o" "gcc" "encoding/CMakeFiles/encoding.dir/encoding_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
