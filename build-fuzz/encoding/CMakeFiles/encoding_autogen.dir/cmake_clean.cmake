file(REMOVE_RECURSE
  "CMakeFiles/encoding_autogen"
  "encoding_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/encoding_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
