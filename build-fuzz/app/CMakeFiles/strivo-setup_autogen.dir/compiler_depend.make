# Empty custom commands generated dependencies file for strivo-setup_autogen.
# This may be replaced when dependencies are built.
