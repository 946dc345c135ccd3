file(REMOVE_RECURSE
  "../bin/strivo-setup"
  "../bin/strivo-setup.pdb"
  "CMakeFiles/strivo-setup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo-setup_autogen.dir/ParseCache.txt"
  "strivo-setup_autogen"
  "CMakeFiles/strivo-setup.dir/setup_main.cpp.o"
  "CMakeFiles/strivo-setup.dir/setup_main.cpp.o.d"
  "CMakeFiles/strivo-setup.dir/strivo-setup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo-setup.dir/strivo-setup_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo-setup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
