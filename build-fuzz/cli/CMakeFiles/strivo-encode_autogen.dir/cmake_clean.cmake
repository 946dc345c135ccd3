file(REMOVE_RECURSE
  "CMakeFiles/strivo-encode_autogen"
  "strivo-encode_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo-encode_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
