# The celebration figures: tools/cardani/figures.py draws them (SVG path data and
# formulas) and samples them into the template "CardAni" of bundle "cardani", the win
# animation manager's scene object with its 52 animation cards and point sets, and the
# template "SpiderCardAni", the walking-cards figure with its body and leg paths.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(figures_tool ${PROJECT_SOURCE_DIR}/tools/cardani)
set(figures_out ${TRIPEAKS_BUNDLE_OUT}/cardani/templates/CardAni.json)
set(spider_out ${TRIPEAKS_BUNDLE_OUT}/cardani/templates/SpiderCardAni.json)
add_custom_command(OUTPUT ${figures_out} ${spider_out}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRIPEAKS_BUNDLE_OUT}/cardani/templates
  COMMAND Python3::Interpreter ${figures_tool}/figures.py ${figures_out} --spider ${spider_out}
  DEPENDS ${figures_tool}/figures.py ${figures_tool}/svgpath.py
  COMMENT "Sampling the celebration figures into cardani/CardAni"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLES cardani)
set_property(GLOBAL APPEND PROPERTY TRIPEAKS_BUNDLE_cardani_TEMPLATES
  "{\"name\": \"CardAni\", \"file\": \"templates/CardAni.json\"}"
  "{\"name\": \"SpiderCardAni\", \"file\": \"templates/SpiderCardAni.json\"}")
set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${figures_out} ${spider_out})
