
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/output/make_label_templates.cpp" "output/CMakeFiles/make_label_templates.dir/make_label_templates.cpp.o" "gcc" "output/CMakeFiles/make_label_templates.dir/make_label_templates.cpp.o.d"
  "/work/main/build-fuzz/output/make_label_templates_autogen/mocs_compilation.cpp" "output/CMakeFiles/make_label_templates.dir/make_label_templates_autogen/mocs_compilation.cpp.o" "gcc" "output/CMakeFiles/make_label_templates.dir/make_label_templates_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-fuzz/output/CMakeFiles/label_templates.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
