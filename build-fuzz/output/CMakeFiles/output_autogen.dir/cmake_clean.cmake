file(REMOVE_RECURSE
  "CMakeFiles/output_autogen"
  "output_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/output_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
