file(REMOVE_RECURSE
  "CMakeFiles/fuzz_encode_autogen"
  "fuzz_encode_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_encode_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
