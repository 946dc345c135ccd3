# Empty custom commands generated dependencies file for info_autogen.
# This may be replaced when dependencies are built.
