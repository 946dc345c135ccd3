file(REMOVE_RECURSE
  "CMakeFiles/fuzz_rtf_autogen"
  "fuzz_rtf_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/fuzz_rtf_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
