file(REMOVE_RECURSE
  "CMakeFiles/strivo-setup_autogen"
  "strivo-setup_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo-setup_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
