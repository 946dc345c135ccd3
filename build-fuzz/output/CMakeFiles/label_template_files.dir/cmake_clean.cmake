file(REMOVE_RECURSE
  "../share/strivo/data/quenly060.rtf"
  "../share/strivo/data/quenly161.rtf"
  "../share/strivo/data/quenly162.rtf"
  "../share/strivo/data/quenly163.rtf"
  "../share/strivo/data/quenly164.rtf"
  "../share/strivo/data/quenly167.rtf"
  "../share/strivo/data/quenly197.rtf"
  "../share/strivo/data/quenly570.rtf"
  "CMakeFiles/label_template_files"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/label_template_files.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
