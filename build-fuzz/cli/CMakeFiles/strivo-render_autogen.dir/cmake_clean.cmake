file(REMOVE_RECURSE
  "CMakeFiles/strivo-render_autogen"
  "strivo-render_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo-render_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
