file(REMOVE_RECURSE
  "CMakeFiles/encoding_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/encoding_autogen.dir/ParseCache.txt"
  "encoding_autogen"
  "CMakeFiles/encoding.dir/BarcodeEncoder.cpp.o"
  "CMakeFiles/encoding.dir/BarcodeEncoder.cpp.o.d"
  "CMakeFiles/encoding.dir/FontSelection.cpp.o"
  "CMakeFiles/encoding.dir/FontSelection.cpp.o.d"
  "CMakeFiles/encoding.dir/encoding_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/encoding.dir/encoding_autogen/mocs_compilation.cpp.o.d"
  "libencoding.a"
  "libencoding.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/encoding.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
