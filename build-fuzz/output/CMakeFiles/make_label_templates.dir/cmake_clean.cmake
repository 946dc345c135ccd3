file(REMOVE_RECURSE
  "../bin/make_label_templates"
  "../bin/make_label_templates.pdb"
  "CMakeFiles/make_label_templates_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/make_label_templates_autogen.dir/ParseCache.txt"
  "make_label_templates_autogen"
  "CMakeFiles/make_label_templates.dir/make_label_templates.cpp.o"
  "CMakeFiles/make_label_templates.dir/make_label_templates.cpp.o.d"
  "CMakeFiles/make_label_templates.dir/make_label_templates_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/make_label_templates.dir/make_label_templates_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_label_templates.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
