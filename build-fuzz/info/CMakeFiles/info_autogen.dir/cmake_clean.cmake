file(REMOVE_RECURSE
  "CMakeFiles/info_autogen"
  "info_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/info_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
