# Empty compiler generated dependencies file for make_label_templates.
# This may be replaced when dependencies are built.
