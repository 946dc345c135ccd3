# The libraries' layers, held by the build itself.
#
# A library's headers are reachable as "<folder>/<Header>.h" only from the
# targets that link it: each library gets an include folder of its own that
# holds links to its own headers and nothing else, so a source that includes
# what its target does not link fails to compile.
function(strivo_public_headers target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(source ${sources})
    if(source MATCHES "\\.h$")
      get_filename_component(name ${source} NAME)
      file(CREATE_LINK ${source_dir}/${source} ${root}/${folder}/${name} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# Who may link whom, downwards only: each library with what it may link.
# Plain C++ at the bottom (Qt least of all: the command line, the C library
# and the fonts' tests use it bare), then Qt Core, then Qt Gui for drawing,
# and Qt Widgets only where there are windows.
set(strivo_layers
  # plain C++
  "product = "
  "encoding = "
  "formats = encoding ZLIB::ZLIB"
  "verify = encoding ZLIB::ZLIB"
  "strivo_encode_c = encoding product"
  "encode_command = encoding formats verify product Threads::Threads"
  # Qt Core
  "messages = Qt6::Core"
  "settings = formats messages Qt6::Core"
  "translations = Qt6::Core"
  # Qt Gui
  "drawing = encoding formats product messages Qt6::Gui GIF::GIF ZLIB::ZLIB Fontconfig::Fontconfig"
  "verify_image = verify Qt6::Gui TIFF::TIFF"
  "platform_gui = Qt6::Gui"
  # Qt Widgets: the desktop's seams and the windows
  "platform = platform_gui Qt6::Widgets Qt6::PrintSupport"
  "output = drawing formats encoding settings messages platform verify_image Qt6::Widgets Qt6::PrintSupport"
  "info = settings platform product Qt6::Widgets"
  "strivo_app = output info settings translations encoding platform product Qt6::Widgets"
  # programs without windows
  "strivo-setup = settings translations Qt6::Core"
  "strivo-render = encode_command drawing messages verify_image Qt6::Core")

# Stops the configure when a library links anything its layer does not allow.
function(strivo_check_layers)
  # Every library of the source folders has one row, so none escapes the check.
  set(rows)
  foreach(entry ${strivo_layers})
    string(REGEX REPLACE " *=.*" "" name "${entry}")
    if(name IN_LIST rows)
      message(FATAL_ERROR "${name} has two rows in cmake/Layers.cmake")
    endif()
    list(APPEND rows ${name})
  endforeach()
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/source-folders.txt folders REGEX "^[a-z]")
  foreach(folder ${folders})
    get_property(targets DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "LIBRARY$" AND NOT target MATCHES "_resources_[0-9]+$" AND NOT target IN_LIST rows)
        message(FATAL_ERROR "${target} has no row in cmake/Layers.cmake")
      endif()
    endforeach()
  endforeach()
  foreach(entry ${strivo_layers})
    string(REPLACE "=" ";" parts "${entry}")
    list(GET parts 0 target)
    string(STRIP ${target} target)
    list(LENGTH parts count)
    set(allowed)
    if(count GREATER 1)
      list(GET parts 1 allowed)
      separate_arguments(allowed UNIX_COMMAND "${allowed}")
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links)
    endif()
    foreach(link ${links})
      if(link MATCHES "^\\$<LINK_ONLY:(.*)>$")
        set(link ${CMAKE_MATCH_1})  # a private link of a static library
      endif()
      if(link MATCHES "^${target}_resources_[0-9]+$")
        continue()  # its own compiled-in pictures
      endif()
      if(NOT link IN_LIST allowed)
        message(FATAL_ERROR "${target} may not link ${link} (cmake/Layers.cmake lists what each library may link)")
      endif()
    endforeach()
  endforeach()
endfunction()
