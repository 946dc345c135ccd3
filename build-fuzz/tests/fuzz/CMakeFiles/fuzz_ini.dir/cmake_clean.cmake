file(REMOVE_RECURSE
  "../../bin/fuzz_ini"
  "../../bin/fuzz_ini.pdb"
  "CMakeFiles/fuzz_ini_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/fuzz_ini_autogen.dir/ParseCache.txt"
  "fuzz_ini_autogen"
  "CMakeFiles/fuzz_ini.dir/fuzz_ini.cpp.o"
  "CMakeFiles/fuzz_ini.dir/fuzz_ini.cpp.o.d"
  "CMakeFiles/fuzz_ini.dir/fuzz_ini_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/fuzz_ini.dir/fuzz_ini_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/fuzz_ini.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
