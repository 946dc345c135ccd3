# Empty compiler generated dependencies file for make_docs.
# This may be replaced when dependencies are built.
