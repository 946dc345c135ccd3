file(REMOVE_RECURSE
  "../bin/make_docs"
  "../bin/make_docs.pdb"
  "CMakeFiles/make_docs_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/make_docs_autogen.dir/ParseCache.txt"
  "make_docs_autogen"
  "CMakeFiles/make_docs.dir/make_docs.cpp.o"
  "CMakeFiles/make_docs.dir/make_docs.cpp.o.d"
  "CMakeFiles/make_docs.dir/make_docs_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/make_docs.dir/make_docs_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/make_docs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
