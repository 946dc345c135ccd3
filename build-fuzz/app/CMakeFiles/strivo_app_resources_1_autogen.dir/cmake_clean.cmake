file(REMOVE_RECURSE
  "CMakeFiles/strivo_app_resources_1_autogen"
  "strivo_app_resources_1_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo_app_resources_1_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
