
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/app/DataFolder.cpp" "app/CMakeFiles/strivo_settings.dir/DataFolder.cpp.o" "gcc" "app/CMakeFiles/strivo_settings.dir/DataFolder.cpp.o.d"
  "/work/main/app/DataInstall.cpp" "app/CMakeFiles/strivo_settings.dir/DataInstall.cpp.o" "gcc" "app/CMakeFiles/strivo_settings.dir/DataInstall.cpp.o.d"
  "/work/main/app/IniFile.cpp" "app/CMakeFiles/strivo_settings.dir/IniFile.cpp.o" "gcc" "app/CMakeFiles/strivo_settings.dir/IniFile.cpp.o.d"
  "/work/main/build-fuzz/app/strivo_settings_autogen/mocs_compilation.cpp" "app/CMakeFiles/strivo_settings.dir/strivo_settings_autogen/mocs_compilation.cpp.o" "gcc" "app/CMakeFiles/strivo_settings.dir/strivo_settings_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-fuzz/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
