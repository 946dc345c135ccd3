# Empty dependencies file for label_templates.
# This may be replaced when dependencies are built.
