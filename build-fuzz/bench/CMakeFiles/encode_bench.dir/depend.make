# Empty dependencies file for encode_bench.
# This may be replaced when dependencies are built.
