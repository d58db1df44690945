# The game's sprite sheets. Card art is drawn for 140 x 220 units; the sheets hold
# cards at 308 x 484 pixels (2.2 px per unit, the same 7:11 shape) and at half that.
include(${PROJECT_SOURCE_DIR}/assets/art/cards/faces.cmake)

# Rank letters are text in Noto Sans Bold, found by rsvg through fontconfig; any other
# face would silently change every card, so insist on it.
find_program(TRIPEAKS_FC_MATCH fc-match)
if(TRIPEAKS_FC_MATCH)
  execute_process(COMMAND ${TRIPEAKS_FC_MATCH} --format=%{file} "Noto Sans:bold"
    OUTPUT_VARIABLE rank_font RESULT_VARIABLE rank_font_result)
  if(NOT rank_font_result EQUAL 0 OR NOT rank_font MATCHES "NotoSans-Bold\\.ttf$")
    message(FATAL_ERROR "fontconfig gives '${rank_font}' for Noto Sans Bold: install fonts-noto-core")
  endif()
endif()

set(card_size 308x484)
# The shadow frame is 1.02 card widths by 163/152 card heights, centred on the card.
set(shadow_size 314x519)

# Card-face set 0: faces 0_0 .. 0_51 by card id, the face-up shadow as 0_52.
tripeaks_card_faces(0 ${TRIPEAKS_CONTENT_WORK}/svg/cardfront0 face_names)
set(face_frames "")
foreach(name ${face_names})
  if(name STREQUAL "0_52")
    list(APPEND face_frames "${name}|${TRIPEAKS_CONTENT_WORK}/svg/cardfront0/${name}.svg|${shadow_size}")
  else()
    list(APPEND face_frames "${name}|${TRIPEAKS_CONTENT_WORK}/svg/cardfront0/${name}.svg|${card_size}")
  endif()
endforeach()
tripeaks_sheet(BUNDLE cardfront0 SHEET card0 HALF FRAMES ${face_frames})

# Card backs: back 0, the shadow under face-down cards, and the rim a player's own
# picture is composed into.
tripeaks_sheet(BUNDLE cardback SHEET cardback HALF FRAMES
  "cardback0|cardback/cardback0.svg|${card_size}"
  "shadow|cards/shadow.svg|${shadow_size}"
  "cardbackrim|cardback/cardbackrim.svg|${card_size}")

# Background 0, one sheet per orientation (each fills a screen on its own).
tripeaks_sheet(BUNDLE bg0 SHEET bg0 FRAMES "bg0|backgrounds/bg0.svg|1080x1920")
tripeaks_sheet(BUNDLE bg0 SHEET bg0L FRAMES "bg0L|backgrounds/bg0L.svg|1920x1080")

# The shared interface sheet (frame names and their use: assets/Bundle/README.md).
tripeaks_sheet(BUNDLE panelres SHEET UI FRAMES
  "panel|ui/panel.svg|160x160|48,48,48,48"
  "bar|ui/bar.svg|96x96|36,36,36,36"
  "button_green|ui/button_green.svg|160x104|40,36,40,44"
  "button_blue|ui/button_blue.svg|160x104|40,36,40,44"
  "button_orange|ui/button_orange.svg|160x104|40,36,40,44"
  "button_gray|ui/button_gray.svg|160x104|40,36,40,44"
  "button_round|ui/button_round.svg|112x112"
  "toggle_on|ui/toggle_on.svg|120x68"
  "toggle_off|ui/toggle_off.svg|120x68"
  "icon_settings|ui/icon_settings.svg|128x128"
  "icon_themes|ui/icon_themes.svg|128x128"
  "icon_newgame|ui/icon_newgame.svg|128x128"
  "icon_hint|ui/icon_hint.svg|128x128"
  "icon_undo|ui/icon_undo.svg|128x128"
  "coin|ui/coin.svg|96x96"
  "close|ui/close.svg|80x80"
  "check|ui/check.svg|64x64"
  "lock|ui/lock.svg|64x64"
  "reddot|ui/reddot.svg|32x32"
  "crown_gold|ui/crown_gold.svg|128x128"
  "crown_silver|ui/crown_silver.svg|128x128"
  "day_ring|ui/day_ring.svg|80x80"
  "day_cell|ui/day_cell.svg|64x64|24,24,24,24"
  "day_chosen|ui/day_chosen.svg|64x64|24,24,24,24"
  "daily_logo|ui/daily_logo.svg|160x160"
  "guide_calendar|ui/guide_calendar.svg|400x260"
  "guide_crowns|ui/guide_crowns.svg|400x260"
  "guide_month|ui/guide_month.svg|400x260"
  "guide_rank|ui/guide_rank.svg|400x260"
  "cardglow|ui/cardglow.svg|352x528"
  "white|ui/white.svg|8x8|2,2,2,2"
  "star|ui/star.svg|96x96"
  "star_empty|ui/star_empty.svg|96x96"
  "rays|ui/rays.svg|512x512"
  "streak|ui/streak.svg|96x160"
  "glow|ui/glow.svg|224x144"
  "arrow|ui/arrow.svg|96x96"
  "video|ui/video.svg|80x80"
  "dot|ui/dot.svg|32x32")
