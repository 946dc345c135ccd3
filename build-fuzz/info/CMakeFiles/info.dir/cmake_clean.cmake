file(REMOVE_RECURSE
  "CMakeFiles/info_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/info_autogen.dir/ParseCache.txt"
  "info_autogen"
  "CMakeFiles/info.dir/About.cpp.o"
  "CMakeFiles/info.dir/About.cpp.o.d"
  "CMakeFiles/info.dir/info_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/info.dir/info_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/info.dir/tips.cpp.o"
  "CMakeFiles/info.dir/tips.cpp.o.d"
  "CMakeFiles/info.dir/update.cpp.o"
  "CMakeFiles/info.dir/update.cpp.o.d"
  "libinfo.a"
  "libinfo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/info.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
