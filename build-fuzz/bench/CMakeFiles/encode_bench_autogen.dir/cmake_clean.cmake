file(REMOVE_RECURSE
  "CMakeFiles/encode_bench_autogen"
  "encode_bench_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/encode_bench_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
