file(REMOVE_RECURSE
  "CMakeFiles/label_templates_autogen"
  "label_templates_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/label_templates_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
