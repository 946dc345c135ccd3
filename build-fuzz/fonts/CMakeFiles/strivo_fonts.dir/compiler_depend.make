# Empty custom commands generated dependencies file for strivo_fonts.
# This may be replaced when dependencies are built.
