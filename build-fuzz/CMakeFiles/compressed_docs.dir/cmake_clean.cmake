file(REMOVE_RECURSE
  "CMakeFiles/compressed_docs"
  "man/changelog.gz"
  "man/strivo-encode.1.gz"
  "man/strivo.1.gz"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/compressed_docs.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
