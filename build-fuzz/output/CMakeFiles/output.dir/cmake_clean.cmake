file(REMOVE_RECURSE
  "CMakeFiles/output_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/output_autogen.dir/ParseCache.txt"
  "output_autogen"
  "CMakeFiles/output.dir/BarcodeFonts.cpp.o"
  "CMakeFiles/output.dir/BarcodeFonts.cpp.o.d"
  "CMakeFiles/output.dir/BarcodeImage.cpp.o"
  "CMakeFiles/output.dir/BarcodeImage.cpp.o.d"
  "CMakeFiles/output.dir/ClipboardCopy.cpp.o"
  "CMakeFiles/output.dir/ClipboardCopy.cpp.o.d"
  "CMakeFiles/output.dir/GifWriter.cpp.o"
  "CMakeFiles/output.dir/GifWriter.cpp.o.d"
  "CMakeFiles/output.dir/Rtf.cpp.o"
  "CMakeFiles/output.dir/Rtf.cpp.o.d"
  "CMakeFiles/output.dir/SamplePage.cpp.o"
  "CMakeFiles/output.dir/SamplePage.cpp.o.d"
  "CMakeFiles/output.dir/graphic.cpp.o"
  "CMakeFiles/output.dir/graphic.cpp.o.d"
  "CMakeFiles/output.dir/labels.cpp.o"
  "CMakeFiles/output.dir/labels.cpp.o.d"
  "CMakeFiles/output.dir/output_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/output.dir/output_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/output.dir/warning.cpp.o"
  "CMakeFiles/output.dir/warning.cpp.o.d"
  "liboutput.a"
  "liboutput.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/output.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
