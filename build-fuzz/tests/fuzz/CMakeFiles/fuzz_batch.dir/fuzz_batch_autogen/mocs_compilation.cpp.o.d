tests/fuzz/CMakeFiles/fuzz_batch.dir/fuzz_batch_autogen/mocs_compilation.cpp.o: \
  /usr/lib/llvm-14/lib/clang/14.0.6/share/asan_ignorelist.txt \
  /work/main/build-fuzz/tests/fuzz/fuzz_batch_autogen/mocs_compilation.cpp
