# Empty dependencies file for fuzz_encode.
# This may be replaced when dependencies are built.
