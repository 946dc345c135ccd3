# Empty dependencies file for strivo_app_resources_1.
# This may be replaced when dependencies are built.
