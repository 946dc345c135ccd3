# Empty compiler generated dependencies file for info_resources_1.
# This may be replaced when dependencies are built.
