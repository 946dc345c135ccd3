# Empty dependencies file for info.
# This may be replaced when dependencies are built.
