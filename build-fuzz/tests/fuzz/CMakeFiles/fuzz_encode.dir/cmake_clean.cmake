file(REMOVE_RECURSE
  "../../bin/fuzz_encode"
  "../../bin/fuzz_encode.pdb"
  "CMakeFiles/fuzz_encode_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_encode_autogen.dir/ParseCache.txt"
  "fuzz_encode_autogen"
  "CMakeFiles/fuzz_encode.dir/fuzz_encode.cpp.o"
  "CMakeFiles/fuzz_encode.dir/fuzz_encode.cpp.o.d"
  "CMakeFiles/fuzz_encode.dir/fuzz_encode_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_encode.dir/fuzz_encode_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_encode.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
