file(REMOVE_RECURSE
  "CMakeFiles/strivo_settings_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/strivo_settings_autogen.dir/ParseCache.txt"
  "strivo_settings_autogen"
  "CMakeFiles/strivo_settings.dir/DataFolder.cpp.o"
  "CMakeFiles/strivo_settings.dir/DataFolder.cpp.o.d"
  "CMakeFiles/strivo_settings.dir/DataInstall.cpp.o"
  "CMakeFiles/strivo_settings.dir/DataInstall.cpp.o.d"
  "CMakeFiles/strivo_settings.dir/IniFile.cpp.o"
  "CMakeFiles/strivo_settings.dir/IniFile.cpp.o.d"
  "CMakeFiles/strivo_settings.dir/strivo_settings_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/strivo_settings.dir/strivo_settings_autogen/mocs_compilation.cpp.o.d"
  "libstrivo_settings.a"
  "libstrivo_settings.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/strivo_settings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
