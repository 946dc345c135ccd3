
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/app/main.cpp" "app/CMakeFiles/strivo.dir/main.cpp.o" "gcc" "app/CMakeFiles/strivo.dir/main.cpp.o.d"
  "/work/main/build-fuzz/app/strivo_autogen/mocs_compilation.cpp" "app/CMakeFiles/strivo.dir/strivo_autogen/mocs_compilation.cpp.o" "gcc" "app/CMakeFiles/strivo.dir/strivo_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-fuzz/app/CMakeFiles/strivo_app.dir/DependInfo.cmake"
  "/work/main/build-fuzz/encoding/CMakeFiles/encoding.dir/DependInfo.cmake"
  "/work/main/build-fuzz/output/CMakeFiles/output.dir/DependInfo.cmake"
  "/work/main/build-fuzz/output/CMakeFiles/label_templates.dir/DependInfo.cmake"
  "/work/main/build-fuzz/info/CMakeFiles/info.dir/DependInfo.cmake"
  "/work/main/build-fuzz/app/CMakeFiles/strivo_settings.dir/DependInfo.cmake"
  "/work/main/build-fuzz/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
