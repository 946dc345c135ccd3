# Empty custom commands generated dependencies file for label_template_files.
# This may be replaced when dependencies are built.
