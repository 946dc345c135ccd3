# Empty compiler generated dependencies file for strivo-encode.
# This may be replaced when dependencies are built.
