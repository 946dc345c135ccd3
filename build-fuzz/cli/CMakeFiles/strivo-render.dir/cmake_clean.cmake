file(REMOVE_RECURSE
  "../bin/strivo-render"
  "../bin/strivo-render.pdb"
  "CMakeFiles/strivo-render_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo-render_autogen.dir/ParseCache.txt"
  "strivo-render_autogen"
  "CMakeFiles/strivo-render.dir/RenderMain.cpp.o"
  "CMakeFiles/strivo-render.dir/RenderMain.cpp.o.d"
  "CMakeFiles/strivo-render.dir/strivo-render_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo-render.dir/strivo-render_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo-render.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
