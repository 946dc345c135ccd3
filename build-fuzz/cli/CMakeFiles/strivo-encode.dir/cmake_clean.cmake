file(REMOVE_RECURSE
  "../bin/strivo-encode"
  "../bin/strivo-encode.pdb"
  "CMakeFiles/strivo-encode_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo-encode_autogen.dir/ParseCache.txt"
  "strivo-encode_autogen"
  "CMakeFiles/strivo-encode.dir/main.cpp.o"
  "CMakeFiles/strivo-encode.dir/main.cpp.o.d"
  "CMakeFiles/strivo-encode.dir/strivo-encode_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo-encode.dir/strivo-encode_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo-encode.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
