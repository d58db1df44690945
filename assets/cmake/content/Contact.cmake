# content_contact (not part of ALL): <build>/content/contact.png, every card face, the
# back and the interface frames on the table baize at the sizes the game draws them
# (cards at 60, 154 and 300 px wide), for checking the art by eye after an edit:
#   cmake --build <build> --target content_contact
set(contact_svg ${TRIPEAKS_CONTENT_WORK}/contact.svg)
set(contact_png ${TRIPEAKS_CONTENT_WORK}/contact.png)
set(frames_dir ${TRIPEAKS_CONTENT_WORK}/frames)
set(body "")
set(inputs ${frames_dir}/bg0L/bg0L.png ${frames_dir}/cardback/cardback0.png)
string(APPEND body "  <image width=\"1420\" height=\"1180\" preserveAspectRatio=\"xMidYMid slice\" href=\"frames/bg0L/bg0L.png\"/>\n")

# Every face at 60 px (the smallest card on a phone), thirteen to a row.
foreach(id RANGE 51)
  math(EXPR x "20 + (${id} % 13) * 66")
  math(EXPR y "20 + (${id} / 13) * 104")
  string(APPEND body "  <image x=\"${x}\" y=\"${y}\" width=\"60\" height=\"94\" href=\"frames/card0/0_${id}.png\"/>\n")
  list(APPEND inputs ${frames_dir}/card0/0_${id}.png)
endforeach()
string(APPEND body "  <image x=\"878\" y=\"20\" width=\"60\" height=\"94\" href=\"frames/cardback/cardback0.png\"/>\n")

# A few at 154 px (the half sheet's size) and 300 px, with their shadows.
set(x 20)
foreach(id 0 9 23 37 50)
  string(APPEND body "  <image x=\"${x}\" y=\"440\" width=\"154\" height=\"242\" href=\"frames/card0/0_${id}.png\"/>\n")
  math(EXPR x "${x} + 166")
endforeach()
string(APPEND body "  <image x=\"${x}\" y=\"440\" width=\"154\" height=\"242\" href=\"frames/cardback/cardback0.png\"/>\n")
set(x 20)
foreach(id 12 25 38)
  math(EXPR sx "${x} - 3")
  string(APPEND body "  <image x=\"${sx}\" y=\"693\" width=\"306\" height=\"505\" href=\"frames/card0/0_52.png\"/>\n")
  string(APPEND body "  <image x=\"${x}\" y=\"700\" width=\"300\" height=\"471\" href=\"frames/card0/0_${id}.png\"/>\n")
  math(EXPR x "${x} + 320")
endforeach()
list(APPEND inputs ${frames_dir}/card0/0_52.png)

# The interface frames at half their pixel size (their size in layer units at 2x).
set(x 1050)
set(y 440)
foreach(frame icon_settings icon_themes icon_newgame icon_hint icon_undo coin close check lock
              reddot crown_gold crown_silver day_ring toggle_on toggle_off button_round
              button_green button_blue button_orange button_gray panel bar)
  if(x GREATER 1330)
    set(x 1050)
    math(EXPR y "${y} + 90")
  endif()
  string(APPEND body "  <image x=\"${x}\" y=\"${y}\" width=\"80\" height=\"80\" preserveAspectRatio=\"xMidYMid meet\" href=\"frames/UI/${frame}.png\"/>\n")
  list(APPEND inputs ${frames_dir}/UI/${frame}.png)
  math(EXPR x "${x} + 86")
endforeach()

file(CONFIGURE OUTPUT ${contact_svg} CONTENT "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1420\" height=\"1180\">\n${body}</svg>\n")
add_custom_command(OUTPUT ${contact_png}
  COMMAND ${TRIPEAKS_RSVG_CONVERT} --format=png --output=${contact_png} ${contact_svg}
  DEPENDS ${contact_svg} ${inputs}
  COMMENT "Rendering the content contact sheet"
  VERBATIM)
add_custom_target(content_contact DEPENDS ${contact_png})
