# Empty compiler generated dependencies file for strivo_app.
# This may be replaced when dependencies are built.
