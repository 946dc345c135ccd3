file(REMOVE_RECURSE
  "../../bin/fuzz_batch"
  "../../bin/fuzz_batch.pdb"
  "CMakeFiles/fuzz_batch_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_batch_autogen.dir/ParseCache.txt"
  "fuzz_batch_autogen"
  "CMakeFiles/fuzz_batch.dir/fuzz_batch.cpp.o"
  "CMakeFiles/fuzz_batch.dir/fuzz_batch.cpp.o.d"
  "CMakeFiles/fuzz_batch.dir/fuzz_batch_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_batch.dir/fuzz_batch_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_batch.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
