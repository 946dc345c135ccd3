file(REMOVE_RECURSE
  "CMakeFiles/fuzz_batch_autogen"
  "fuzz_batch_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_batch_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
