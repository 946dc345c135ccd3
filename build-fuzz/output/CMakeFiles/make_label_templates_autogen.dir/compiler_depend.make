# Empty custom commands generated dependencies file for make_label_templates_autogen.
# This may be replaced when dependencies are built.
