# Empty custom commands generated dependencies file for info_resources_1_autogen.
# This may be replaced when dependencies are built.
