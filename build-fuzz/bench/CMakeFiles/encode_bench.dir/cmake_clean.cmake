file(REMOVE_RECURSE
  "../bin/encode_bench"
  "../bin/encode_bench.pdb"
  "CMakeFiles/encode_bench_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/encode_bench_autogen.dir/ParseCache.txt"
  "encode_bench_autogen"
  "CMakeFiles/encode_bench.dir/encode_bench.cpp.o"
  "CMakeFiles/encode_bench.dir/encode_bench.cpp.o.d"
  "CMakeFiles/encode_bench.dir/encode_bench_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/encode_bench.dir/encode_bench_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/encode_bench.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
