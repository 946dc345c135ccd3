# Empty dependencies file for encode_command.
# This may be replaced when dependencies are built.
