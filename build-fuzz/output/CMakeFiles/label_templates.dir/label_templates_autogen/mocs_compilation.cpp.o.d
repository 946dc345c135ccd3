output/CMakeFiles/label_templates.dir/label_templates_autogen/mocs_compilation.cpp.o: \
  /work/main/build-fuzz/output/label_templates_autogen/mocs_compilation.cpp
