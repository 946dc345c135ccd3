# Empty custom commands generated dependencies file for strivo-render_autogen.
# This may be replaced when dependencies are built.
