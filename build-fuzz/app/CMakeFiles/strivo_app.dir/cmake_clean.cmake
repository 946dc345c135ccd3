file(REMOVE_RECURSE
  "CMakeFiles/strivo_app_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo_app_autogen.dir/ParseCache.txt"
  "strivo_app_autogen"
  "CMakeFiles/strivo_app.dir/Startup.cpp.o"
  "CMakeFiles/strivo_app.dir/Startup.cpp.o.d"
  "CMakeFiles/strivo_app.dir/Strivo.cpp.o"
  "CMakeFiles/strivo_app.dir/Strivo.cpp.o.d"
  "CMakeFiles/strivo_app.dir/strivo_app_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo_app.dir/strivo_app_autogen/mocs_compilation.cpp.o.d"
  "libstrivo_app.a"
  "libstrivo_app.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo_app.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
