# Empty custom commands generated dependencies file for strivo_app_other_files.
# This may be replaced when dependencies are built.
