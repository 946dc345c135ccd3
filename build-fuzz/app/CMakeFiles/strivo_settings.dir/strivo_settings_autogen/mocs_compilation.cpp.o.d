app/CMakeFiles/strivo_settings.dir/strivo_settings_autogen/mocs_compilation.cpp.o: \
  /work/main/build-fuzz/app/strivo_settings_autogen/mocs_compilation.cpp
