file(REMOVE_RECURSE
  "../share/strivo/fonts/Strivo25ib-Regular.ttf"
  "../share/strivo/fonts/Strivo25ibHR-Regular.ttf"
  "../share/strivo/fonts/Strivo25ic-Regular.ttf"
  "../share/strivo/fonts/Strivo25icHR-Regular.ttf"
  "../share/strivo/fonts/Strivo25id-Regular.ttf"
  "../share/strivo/fonts/Strivo25idHR-Regular.ttf"
  "../share/strivo/fonts/Strivo25ie-Regular.ttf"
  "../share/strivo/fonts/Strivo25ieHR-Regular.ttf"
  "../share/strivo/fonts/Strivo25if-Regular.ttf"
  "../share/strivo/fonts/Strivo25ifHR-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ib-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ibHR-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ic-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25icHR-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25id-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25idHR-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ie-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ieHR-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25if-Regular.ttf"
  "../share/strivo/fonts/StrivoBearer25ifHR-Regular.ttf"
  "../share/strivo/fonts/StrivoITF14b-Regular.ttf"
  "../share/strivo/fonts/StrivoITF14c-Regular.ttf"
  "../share/strivo/fonts/StrivoITF14d-Regular.ttf"
  "../share/strivo/fonts/StrivoITF14e-Regular.ttf"
  "../share/strivo/fonts/StrivoITF14f-Regular.ttf"
  "CMakeFiles/strivo_fonts"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/strivo_fonts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
