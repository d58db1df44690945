# The build-time content pipeline: sprite sheets rendered from the SVG sources in
# assets/art, the sound effects, the fonts, the icon, and one manifest per bundle.
# Everything lands in the build tree; docs/content-formats.md describes the files.
# The parts run in this order because the manifests list what the others produce.
set(TRIPEAKS_CONTENT_WORK ${PROJECT_BINARY_DIR}/content CACHE INTERNAL "")
set(TRIPEAKS_BUNDLE_OUT ${TRIPEAKS_ASSETS_OUT}/Bundle CACHE INTERNAL "")
set_property(GLOBAL PROPERTY TRIPEAKS_CONTENT_OUTPUTS "")

include(${CMAKE_CURRENT_LIST_DIR}/content/Sheets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Art.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Sounds.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Icon.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Figures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Bundles.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/content/Contact.cmake)

get_property(content_outputs GLOBAL PROPERTY TRIPEAKS_CONTENT_OUTPUTS)
add_custom_target(content ALL DEPENDS ${content_outputs})

# The game needs its content beside it, and the content tests read the built files;
# the test programs are made after this folder, so the link is made once the whole
# project is read.
function(tripeaks_content_dependents)
  foreach(target tripeaks tests_engine)
    if(TARGET ${target})
      add_dependencies(${target} content)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tripeaks_content_dependents)
