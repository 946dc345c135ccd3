file(REMOVE_RECURSE
  "CMakeFiles/strivo_settings_autogen"
  "strivo_settings_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo_settings_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
