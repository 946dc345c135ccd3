encoding/CMakeFiles/encoding.dir/encoding_autogen/mocs_compilation.cpp.o: \
  /work/main/build-fuzz/encoding/encoding_autogen/mocs_compilation.cpp
