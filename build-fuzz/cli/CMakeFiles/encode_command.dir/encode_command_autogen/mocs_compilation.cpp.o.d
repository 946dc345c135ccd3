cli/CMakeFiles/encode_command.dir/encode_command_autogen/mocs_compilation.cpp.o: \
  /work/main/build-fuzz/cli/encode_command_autogen/mocs_compilation.cpp
