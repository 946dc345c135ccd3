# Empty custom commands generated dependencies file for fuzz_rtf_autogen.
# This may be replaced when dependencies are built.
