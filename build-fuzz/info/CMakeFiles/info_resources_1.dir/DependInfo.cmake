
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/build-fuzz/info/.rcc/qrc_info_images.cpp" "info/CMakeFiles/info_resources_1.dir/.rcc/qrc_info_images.cpp.o" "gcc" "info/CMakeFiles/info_resources_1.dir/.rcc/qrc_info_images.cpp.o.d"
  "/work/main/build-fuzz/info/info_resources_1_autogen/mocs_compilation.cpp" "info/CMakeFiles/info_resources_1.dir/info_resources_1_autogen/mocs_compilation.cpp.o" "gcc" "info/CMakeFiles/info_resources_1.dir/info_resources_1_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
