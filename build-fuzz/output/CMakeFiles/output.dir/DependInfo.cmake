
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/output/BarcodeFonts.cpp" "output/CMakeFiles/output.dir/BarcodeFonts.cpp.o" "gcc" "output/CMakeFiles/output.dir/BarcodeFonts.cpp.o.d"
  "/work/main/output/BarcodeImage.cpp" "output/CMakeFiles/output.dir/BarcodeImage.cpp.o" "gcc" "output/CMakeFiles/output.dir/BarcodeImage.cpp.o.d"
  "/work/main/output/ClipboardCopy.cpp" "output/CMakeFiles/output.dir/ClipboardCopy.cpp.o" "gcc" "output/CMakeFiles/output.dir/ClipboardCopy.cpp.o.d"
  "/work/main/output/GifWriter.cpp" "output/CMakeFiles/output.dir/GifWriter.cpp.o" "gcc" "output/CMakeFiles/output.dir/GifWriter.cpp.o.d"
  "/work/main/output/Rtf.cpp" "output/CMakeFiles/output.dir/Rtf.cpp.o" "gcc" "output/CMakeFiles/output.dir/Rtf.cpp.o.d"
  "/work/main/output/SamplePage.cpp" "output/CMakeFiles/output.dir/SamplePage.cpp.o" "gcc" "output/CMakeFiles/output.dir/SamplePage.cpp.o.d"
  "/work/main/output/graphic.cpp" "output/CMakeFiles/output.dir/graphic.cpp.o" "gcc" "output/CMakeFiles/output.dir/graphic.cpp.o.d"
  "/work/main/output/labels.cpp" "output/CMakeFiles/output.dir/labels.cpp.o" "gcc" "output/CMakeFiles/output.dir/labels.cpp.o.d"
  "/work/main/build-fuzz/output/output_autogen/mocs_compilation.cpp" "output/CMakeFiles/output.dir/output_autogen/mocs_compilation.cpp.o" "gcc" "output/CMakeFiles/output.dir/output_autogen/mocs_compilation.cpp.o.d"
  "/work/main/output/warning.cpp" "output/CMakeFiles/output.dir/warning.cpp.o" "gcc" "output/CMakeFiles/output.dir/warning.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/main/build-fuzz/platform/CMakeFiles/platform.dir/DependInfo.cmake"
  "/work/main/build-fuzz/output/CMakeFiles/label_templates.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
