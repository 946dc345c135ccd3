# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for make_docs_autogen.
