# Empty custom commands generated dependencies file for strivo_settings_autogen.
# This may be replaced when dependencies are built.
