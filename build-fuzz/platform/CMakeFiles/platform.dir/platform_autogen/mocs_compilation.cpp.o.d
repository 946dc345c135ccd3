platform/CMakeFiles/platform.dir/platform_autogen/mocs_compilation.cpp.o: \
  /work/main/build-fuzz/platform/platform_autogen/mocs_compilation.cpp
