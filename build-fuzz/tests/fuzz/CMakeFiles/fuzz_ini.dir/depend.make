# Empty dependencies file for fuzz_ini.
# This may be replaced when dependencies are built.
