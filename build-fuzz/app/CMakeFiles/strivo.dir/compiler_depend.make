# Empty compiler generated dependencies file for strivo.
# This may be replaced when dependencies are built.
