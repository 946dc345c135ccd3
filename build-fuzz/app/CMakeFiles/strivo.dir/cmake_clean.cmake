file(REMOVE_RECURSE
  "../bin/strivo"
  "../bin/strivo.pdb"
  "CMakeFiles/strivo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo_autogen.dir/ParseCache.txt"
  "strivo_autogen"
  "CMakeFiles/strivo.dir/main.cpp.o"
  "CMakeFiles/strivo.dir/main.cpp.o.d"
  "CMakeFiles/strivo.dir/strivo_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo.dir/strivo_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
