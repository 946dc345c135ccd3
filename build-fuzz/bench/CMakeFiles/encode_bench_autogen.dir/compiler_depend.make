# Empty custom commands generated dependencies file for encode_bench_autogen.
# This may be replaced when dependencies are built.
