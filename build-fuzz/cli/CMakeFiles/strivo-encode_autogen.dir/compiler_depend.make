# Empty custom commands generated dependencies file for strivo-encode_autogen.
# This may be replaced when dependencies are built.
