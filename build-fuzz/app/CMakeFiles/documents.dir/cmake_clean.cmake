file(REMOVE_RECURSE
  "../share/strivo/strivo.chm"
  "../share/strivo/strivois.pdf"
  "CMakeFiles/documents"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/documents.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
