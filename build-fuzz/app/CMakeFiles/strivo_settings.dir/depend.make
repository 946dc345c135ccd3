# Empty dependencies file for strivo_settings.
# This may be replaced when dependencies are built.
