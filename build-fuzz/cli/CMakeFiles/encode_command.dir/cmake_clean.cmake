file(REMOVE_RECURSE
  "CMakeFiles/encode_command_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/encode_command_autogen.dir/ParseCache.txt"
  "encode_command_autogen"
  "CMakeFiles/encode_command.dir/EncodeCommand.cpp.o"
  "CMakeFiles/encode_command.dir/EncodeCommand.cpp.o.d"
  "CMakeFiles/encode_command.dir/EncodeRequest.cpp.o"
  "CMakeFiles/encode_command.dir/EncodeRequest.cpp.o.d"
  "CMakeFiles/encode_command.dir/encode_command_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/encode_command.dir/encode_command_autogen/mocs_compilation.cpp.o.d"
  "libencode_command.a"
  "libencode_command.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/encode_command.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
