# tripeaks_sheet(BUNDLE <bundle> SHEET <sheet> [HALF] FRAMES <frame>...)
#
# Renders each frame's SVG with rsvg-convert and packs the frames into the sheet's
# atlas with spritepack, in <assets>/Bundle/<bundle>/. A frame is described as
#   "<name>|<svg>|<width>x<height>[|<left>,<top>,<right>,<bottom>]"
# with the SVG path absolute or relative to assets/art, the size in pixels at full
# resolution and an optional nine-slice border in the same pixels. HALF also writes
# the sheet <sheet>@half at half resolution.
find_program(TRIPEAKS_RSVG_CONVERT rsvg-convert REQUIRED)

function(tripeaks_sheet)
  cmake_parse_arguments(S "HALF" "BUNDLE;SHEET" "FRAMES" ${ARGN})
  set(work ${TRIPEAKS_CONTENT_WORK}/frames/${S_SHEET})
  set(out ${TRIPEAKS_BUNDLE_OUT}/${S_BUNDLE})
  set(pngs "")
  set(entries "")
  foreach(line ${S_FRAMES})
    string(REPLACE "|" ";" parts "${line}")
    list(LENGTH parts count)
    if(count LESS 3)
      message(FATAL_ERROR "sheet ${S_SHEET}: bad frame description '${line}'")
    endif()
    list(GET parts 0 name)
    # The game finds a picture by its name anywhere in the bundle.
    get_property(taken GLOBAL PROPERTY TRIPEAKS_BUNDLE_${S_BUNDLE}_FRAMES)
    if(name IN_LIST taken)
      message(FATAL_ERROR "bundle ${S_BUNDLE}: frame name ${name} used twice")
    endif()
    set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLE_${S_BUNDLE}_FRAMES ${name})
    list(GET parts 1 svg)
    list(GET parts 2 size)
    if(NOT IS_ABSOLUTE ${svg})
      set(svg ${PROJECT_SOURCE_DIR}/assets/art/${svg})
    endif()
    string(REPLACE "x" ";" size "${size}")
    list(GET size 0 width)
    list(GET size 1 height)
    set(png ${work}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${TRIPEAKS_RSVG_CONVERT} --width=${width} --height=${height} --format=png --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${S_SHEET}/${name}"
      VERBATIM)
    list(APPEND pngs ${png})
    set(entry "{\"name\": \"${name}\", \"png\": \"${png}\", \"pivot\": [0.5, 0.5]")
    if(count GREATER 3)
      list(GET parts 3 border)
      string(APPEND entry ", \"border\": [${border}]")
    endif()
    list(APPEND entries "${entry}}")
  endforeach()
  list(JOIN entries ",\n  " entries)
  set(input ${TRIPEAKS_CONTENT_WORK}/frames/${S_SHEET}.frames.json)
  file(CONFIGURE OUTPUT ${input} CONTENT "{\"frames\": [\n  ${entries}\n]}\n")

  set(outputs ${out}/${S_SHEET}.png ${out}/${S_SHEET}.json)
  set(half_flag "")
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLES ${S_BUNDLE})
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLE_${S_BUNDLE}_SHEETS
    "{\"name\": \"${S_SHEET}\", \"image\": \"${S_SHEET}.png\", \"frames\": \"${S_SHEET}.json\", \"scale\": 1}")
  if(S_HALF)
    list(APPEND outputs ${out}/${S_SHEET}@half.png ${out}/${S_SHEET}@half.json)
    set(half_flag --half)
    set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLE_${S_BUNDLE}_SHEETS
      "{\"name\": \"${S_SHEET}@half\", \"image\": \"${S_SHEET}@half.png\", \"frames\": \"${S_SHEET}@half.json\", \"scale\": 0.5, \"fullSheet\": \"${S_SHEET}\"}")
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND spritepack --input ${input} --sheet ${S_SHEET} --out-dir ${out} --padding 2 --max-side 4096 ${half_flag}
    DEPENDS spritepack ${pngs} ${input}
    COMMENT "Packing sprite sheet ${S_BUNDLE}/${S_SHEET}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${outputs})
endfunction()
