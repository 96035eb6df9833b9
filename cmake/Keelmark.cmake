# Shared compile settings and the one way a folder of src/ becomes a library.

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-gnu-zero-variadic-macro-arguments)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-pedantic)
endif()
if(KEELMARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
add_compile_definitions(QT_NO_KEYWORDS KEELMARK_VERSION="${PROJECT_VERSION}")

# keelmark_module(<target> URI <uri> [SOURCES ...] [QML ...] [SINGLETONS ...] [RESOURCES ...] [LIBS ...])
# A static library with an optional QML module; its include root is src/.
function(keelmark_module target)
  cmake_parse_arguments(ARG "" "URI" "SOURCES;QML;SINGLETONS;RESOURCES;LIBS" ${ARGN})
  qt_add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  target_precompile_headers(${target} PRIVATE
    <QObject> <QString> <QVariant> <string> <vector> <memory> <functional> <optional>)
  if(ARG_URI)
    if(ARG_SINGLETONS)
      set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
    # The modules this one links are its dependencies, so that qmllint and the QML engine know the C++
    # types its own types name (a Panel property, a rect) without every file importing their modules.
    set(dependencies QtQuick)
    foreach(lib IN LISTS ARG_LIBS)
      if(TARGET ${lib})
        get_target_property(lib_uri ${lib} QT_QML_MODULE_URI)
        if(lib_uri)
          list(APPEND dependencies ${lib_uri})
        endif()
      endif()
    endforeach()
    string(REPLACE "." "/" module_path ${ARG_URI})
    qt_add_qml_module(${target}
      URI ${ARG_URI}
      OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${module_path}
      VERSION 1.0
      RESOURCE_PREFIX /qt/qml
      QML_FILES ${ARG_SINGLETONS} ${ARG_QML}
      DEPENDENCIES ${dependencies}
      NO_PLUGIN_OPTIONAL)
    # Pictures made by the build go in through rcc, which waits for them to be made.
    if(ARG_RESOURCES)
      qt_add_resources(${target} "${target}_resources" PREFIX /qt/qml/${module_path} FILES ${ARG_RESOURCES})
    endif()
  endif()
endfunction()

# keelmark_render_svg(<out-var> <svg> <width> <height> <alias>)
# Renders an SVG source to a PNG at build time; the PNG is a resource named <alias> in its module.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
function(keelmark_render_svg out svg width height alias)
  get_filename_component(name ${alias} NAME_WE)
  get_filename_component(dir ${alias} DIRECTORY)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/rendered/${dir}/${name}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/rendered/${dir}
    COMMAND ${RSVG_CONVERT} -w ${width} -h ${height} -o ${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${alias}")
  set_source_files_properties(${png} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS ${alias})
  set(${out} ${${out}} ${png} PARENT_SCOPE)
endfunction()
