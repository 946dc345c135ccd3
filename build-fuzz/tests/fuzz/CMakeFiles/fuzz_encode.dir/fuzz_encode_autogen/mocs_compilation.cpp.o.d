tests/fuzz/CMakeFiles/fuzz_encode.dir/fuzz_encode_autogen/mocs_compilation.cpp.o: \
  /usr/lib/llvm-14/lib/clang/14.0.6/share/asan_ignorelist.txt \
  /work/main/build-fuzz/tests/fuzz/fuzz_encode_autogen/mocs_compilation.cpp
