# Empty custom commands generated dependencies file for encoding_autogen.
# This may be replaced when dependencies are built.
