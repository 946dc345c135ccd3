# Empty custom commands generated dependencies file for documents.
# This may be replaced when dependencies are built.
