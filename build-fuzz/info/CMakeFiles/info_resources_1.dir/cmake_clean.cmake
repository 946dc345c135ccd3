file(REMOVE_RECURSE
  ".rcc/qrc_info_images.cpp"
  "CMakeFiles/info_resources_1_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/info_resources_1_autogen.dir/ParseCache.txt"
  "info_resources_1_autogen"
  "CMakeFiles/info_resources_1.dir/.rcc/qrc_info_images.cpp.o"
  "CMakeFiles/info_resources_1.dir/.rcc/qrc_info_images.cpp.o.d"
  "CMakeFiles/info_resources_1.dir/info_resources_1_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/info_resources_1.dir/info_resources_1_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/info_resources_1.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
