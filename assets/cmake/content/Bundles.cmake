# One folder per bundle in <assets>/Bundle: the sheets made above, plus every file of
# assets/Bundle/<bundle>/ copied as it is (templates/*.json are the panel templates;
# anything else is listed as a plain file; generators may add templates), and the
# bundle's manifest.json naming all of it. The source folders are searched again at
# each build, so a new template re-runs CMake and joins its manifest.
set(bundle_src ${PROJECT_SOURCE_DIR}/assets/Bundle)
file(GLOB bundle_entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${bundle_src}/*)
get_property(bundles GLOBAL PROPERTY TRIPEAKS_BUNDLES)
foreach(entry ${bundle_entries})
  if(IS_DIRECTORY ${entry})
    get_filename_component(name ${entry} NAME)
    list(APPEND bundles ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES bundles)
list(SORT bundles)

function(tripeaks_json_list var)
  list(JOIN ARGN ",\n    " joined)
  if(joined)
    set(${var} "[\n    ${joined}\n  ]" PARENT_SCOPE)
  else()
    set(${var} "[]" PARENT_SCOPE)
  endif()
endfunction()

foreach(bundle ${bundles})
  set(out ${TRIPEAKS_BUNDLE_OUT}/${bundle})
  set(templates "")
  set(files "")
  set(copied "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${bundle_src}/${bundle} ${bundle_src}/${bundle}/*)
  list(SORT sources)
  foreach(relative ${sources})
    if(relative MATCHES "[\"\\\\]")
      message(FATAL_ERROR "Bundle file name with a quote or backslash: ${bundle}/${relative}")
    endif()
    if(relative MATCHES "(^|/)manifest\\.json$" AND NOT relative MATCHES "/")
      message(FATAL_ERROR "assets/Bundle/${bundle}/manifest.json is written by the build; remove it")
    endif()
    add_custom_command(OUTPUT ${out}/${relative}
      COMMAND ${CMAKE_COMMAND} -E copy ${bundle_src}/${bundle}/${relative} ${out}/${relative}
      DEPENDS ${bundle_src}/${bundle}/${relative}
      COMMENT "Copying ${bundle}/${relative}"
      VERBATIM)
    list(APPEND copied ${out}/${relative})
    if(relative MATCHES "^templates/(.+)\\.json$")
      list(APPEND templates "{\"name\": \"${CMAKE_MATCH_1}\", \"file\": \"${relative}\"}")
    else()
      list(APPEND files "\"${relative}\"")
    endif()
  endforeach()

  # Templates a generator writes straight into the bundle (the celebration figures).
  get_property(generated GLOBAL PROPERTY TRIPEAKS_BUNDLE_${bundle}_TEMPLATES)
  list(APPEND templates ${generated})
  get_property(sheets GLOBAL PROPERTY TRIPEAKS_BUNDLE_${bundle}_SHEETS)
  get_property(fonts GLOBAL PROPERTY TRIPEAKS_BUNDLE_${bundle}_FONTS)
  tripeaks_json_list(sheets_json ${sheets})
  tripeaks_json_list(templates_json ${templates})
  tripeaks_json_list(fonts_json ${fonts})
  tripeaks_json_list(files_json ${files})
  # Written while configuring (only when its text changes), copied at build time so a
  # cleaned assets folder gets it back.
  set(staged ${TRIPEAKS_CONTENT_WORK}/manifests/${bundle}.json)
  file(CONFIGURE OUTPUT ${staged} CONTENT "{
  \"format\": 1,
  \"bundle\": \"${bundle}\",
  \"sheets\": ${sheets_json},
  \"templates\": ${templates_json},
  \"fonts\": ${fonts_json},
  \"files\": ${files_json}
}
")
  add_custom_command(OUTPUT ${out}/manifest.json
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${staged} ${out}/manifest.json
    DEPENDS ${staged}
    COMMENT "Writing the manifest of bundle ${bundle}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${out}/manifest.json ${copied})
endforeach()
