# Empty dependencies file for fuzz_batch.
# This may be replaced when dependencies are built.
