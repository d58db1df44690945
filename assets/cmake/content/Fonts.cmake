# Fonts from Debian's Noto packages, copied into the "panelres" bundle (the game loads
# every font listed in that bundle's manifest). The CJK faces are subset to the
# characters the language tables use, so re-running when a table changes.
find_program(TRIPEAKS_PYFTSUBSET pyftsubset REQUIRED)
set(font_out ${TRIPEAKS_BUNDLE_OUT}/panelres/Fonts)
set(noto_dirs /usr/share/fonts/truetype/noto /usr/share/fonts/opentype/noto)

# tripeaks_font_source(VAR FILE PACKAGE): absolute path of a packaged font file.
function(tripeaks_font_source var file package)
  # A fresh search each time: find_file keeps a variable that is already set.
  unset(${var})
  unset(${var} PARENT_SCOPE)
  find_file(${var} ${file} PATHS ${noto_dirs} NO_DEFAULT_PATH NO_CACHE)
  if(NOT ${var})
    message(FATAL_ERROR "Font ${file} not found: install the Debian package ${package}")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

set(font_entries "")

# Whole fonts: "<file>|<family>|<weight>|<scripts>|<languages>" (lists comma-separated).
set(whole_fonts
  "NotoSans-Regular.ttf|Noto Sans|regular|Latn,Grek,Cyrl|"
  "NotoSans-Bold.ttf|Noto Sans|bold|Latn,Grek,Cyrl|"
  "NotoSansArabic-Regular.ttf|Noto Sans Arabic|regular|Arab|ar"
  "NotoSansArabic-Bold.ttf|Noto Sans Arabic|bold|Arab|ar"
  "NotoSansHebrew-Regular.ttf|Noto Sans Hebrew|regular|Hebr|he"
  "NotoSansHebrew-Bold.ttf|Noto Sans Hebrew|bold|Hebr|he"
  "NotoSansThai-Regular.ttf|Noto Sans Thai|regular|Thai|th"
  "NotoSansThai-Bold.ttf|Noto Sans Thai|bold|Thai|th"
  "NotoSansDevanagari-Regular.ttf|Noto Sans Devanagari|regular|Deva|hi"
  "NotoSansDevanagari-Bold.ttf|Noto Sans Devanagari|bold|Deva|hi")

function(tripeaks_font_entry file family weight scripts languages)
  string(REPLACE "," "\", \"" scripts "${scripts}")
  string(REPLACE "," "\", \"" languages "${languages}")
  set(entry "{\"file\": \"Fonts/${file}\", \"family\": \"${family}\", \"weight\": \"${weight}\", \"scripts\": [\"${scripts}\"], \"languages\": [")
  if(languages)
    string(APPEND entry "\"${languages}\"")
  endif()
  string(APPEND entry "]}")
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLE_panelres_FONTS "${entry}")
endfunction()

foreach(line ${whole_fonts})
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 file)
  list(GET parts 1 family)
  list(GET parts 2 weight)
  list(GET parts 3 scripts)
  list(GET parts 4 languages)
  tripeaks_font_source(source ${file} fonts-noto-core)
  add_custom_command(OUTPUT ${font_out}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${font_out}/${file}
    DEPENDS ${source}
    COMMENT "Copying font ${file}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${font_out}/${file})
  tripeaks_font_entry(${file} "${family}" ${weight} "${scripts}" "${languages}")
endforeach()

# The characters to keep: every character of every language table, plus the fixed
# ASCII, punctuation and full-width ranges fontchars always adds, and the month and
# weekday names the daily calendar takes from ICU.
file(GLOB language_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/Language/*.json)
set(calendar_chars ${PROJECT_SOURCE_DIR}/assets/Bundle/daily/calendar-characters.json)
set(cjk_chars ${TRIPEAKS_CONTENT_WORK}/fonts/cjk-characters.txt)
add_custom_command(OUTPUT ${cjk_chars}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRIPEAKS_CONTENT_WORK}/fonts
  COMMAND fontchars ${cjk_chars} ${language_tables} ${calendar_chars}
  DEPENDS fontchars ${language_tables} ${calendar_chars}
  COMMENT "Collecting the characters of the language tables"
  VERBATIM)

# One subset face per CJK language: the collection's faces draw the same characters
# with each region's own glyph forms. "<index>|<file>|<family>|<languages>".
tripeaks_font_source(cjk_regular NotoSansCJK-Regular.ttc fonts-noto-cjk)
set(cjk_faces
  "0|NotoSansCJKjp-Regular.otf|Noto Sans CJK JP|ja"
  "1|NotoSansCJKkr-Regular.otf|Noto Sans CJK KR|ko"
  "2|NotoSansCJKsc-Regular.otf|Noto Sans CJK SC|zh-Hans"
  "3|NotoSansCJKtc-Regular.otf|Noto Sans CJK TC|zh-Hant,zh-TW"
  "4|NotoSansCJKhk-Regular.otf|Noto Sans CJK HK|zh-HK")
foreach(line ${cjk_faces})
  string(REPLACE "|" ";" parts "${line}")
  list(GET parts 0 index)
  list(GET parts 1 file)
  list(GET parts 2 family)
  list(GET parts 3 languages)
  add_custom_command(OUTPUT ${font_out}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_out}
    COMMAND ${TRIPEAKS_PYFTSUBSET} ${cjk_regular} --font-number=${index} --unicodes-file=${cjk_chars}
            --layout-features=* --notdef-outline --output-file=${font_out}/${file}
    DEPENDS ${cjk_regular} ${cjk_chars}
    COMMENT "Subsetting ${family}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${font_out}/${file})
  tripeaks_font_entry(${file} "${family}" regular "Hani,Hira,Kana,Hang" "${languages}")
endforeach()
