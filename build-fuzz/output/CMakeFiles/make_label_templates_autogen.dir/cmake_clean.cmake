file(REMOVE_RECURSE
  "CMakeFiles/make_label_templates_autogen"
  "make_label_templates_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/make_label_templates_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
