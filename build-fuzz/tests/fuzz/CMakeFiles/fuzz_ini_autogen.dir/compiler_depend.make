# Empty custom commands generated dependencies file for fuzz_ini_autogen.
# This may be replaced when dependencies are built.
