# Empty custom commands generated dependencies file for encode_command_autogen.
# This may be replaced when dependencies are built.
