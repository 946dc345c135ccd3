# Empty dependencies file for encoding.
# This may be replaced when dependencies are built.
