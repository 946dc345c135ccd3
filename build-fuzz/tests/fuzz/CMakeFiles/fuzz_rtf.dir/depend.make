# Empty dependencies file for fuzz_rtf.
# This may be replaced when dependencies are built.
