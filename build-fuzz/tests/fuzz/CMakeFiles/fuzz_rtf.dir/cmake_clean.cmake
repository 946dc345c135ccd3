file(REMOVE_RECURSE
  "../../bin/fuzz_rtf"
  "../../bin/fuzz_rtf.pdb"
  "CMakeFiles/fuzz_rtf_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_rtf_autogen.dir/ParseCache.txt"
  "fuzz_rtf_autogen"
  "CMakeFiles/fuzz_rtf.dir/fuzz_rtf.cpp.o"
  "CMakeFiles/fuzz_rtf.dir/fuzz_rtf.cpp.o.d"
  "CMakeFiles/fuzz_rtf.dir/fuzz_rtf_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_rtf.dir/fuzz_rtf_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_rtf.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
