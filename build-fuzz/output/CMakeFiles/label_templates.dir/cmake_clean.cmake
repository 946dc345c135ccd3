file(REMOVE_RECURSE
  "CMakeFiles/label_templates_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/label_templates_autogen.dir/ParseCache.txt"
  "label_templates_autogen"
  "CMakeFiles/label_templates.dir/LabelTemplates.cpp.o"
  "CMakeFiles/label_templates.dir/LabelTemplates.cpp.o.d"
  "CMakeFiles/label_templates.dir/label_templates_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/label_templates.dir/label_templates_autogen/mocs_compilation.cpp.o.d"
  "liblabel_templates.a"
  "liblabel_templates.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/label_templates.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
