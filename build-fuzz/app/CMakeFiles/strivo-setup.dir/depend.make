# Empty dependencies file for strivo-setup.
# This may be replaced when dependencies are built.
