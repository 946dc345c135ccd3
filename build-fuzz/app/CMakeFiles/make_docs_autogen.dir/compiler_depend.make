# Empty custom commands generated dependencies file for make_docs_autogen.
# This may be replaced when dependencies are built.
