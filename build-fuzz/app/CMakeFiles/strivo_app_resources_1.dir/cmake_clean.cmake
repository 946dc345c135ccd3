file(REMOVE_RECURSE
  ".rcc/qrc_app_icons.cpp"
  "CMakeFiles/strivo_app_resources_1_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo_app_resources_1_autogen.dir/ParseCache.txt"
  "strivo_app_resources_1_autogen"
  "CMakeFiles/strivo_app_resources_1.dir/.rcc/qrc_app_icons.cpp.o"
  "CMakeFiles/strivo_app_resources_1.dir/.rcc/qrc_app_icons.cpp.o.d"
  "CMakeFiles/strivo_app_resources_1.dir/strivo_app_resources_1_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo_app_resources_1.dir/strivo_app_resources_1_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo_app_resources_1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
