# Empty compiler generated dependencies file for strivo-render.
# This may be replaced when dependencies are built.
