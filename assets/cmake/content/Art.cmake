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

# Card-face sets 0, 1 and 2: faces <n>_0 .. <n>_51 by card id, the face-up shadow as
# <n>_52, each in its own bundle "cardfront<n>" (sheet "card<n>" and its half copy).
set(TRIPEAKS_FACE_SETS 0 1 2)
foreach(set ${TRIPEAKS_FACE_SETS})
  tripeaks_card_faces(${set} ${TRIPEAKS_CONTENT_WORK}/svg/cardfront${set} face_names)
  set(face_frames "")
  foreach(name ${face_names})
    if(name STREQUAL "${set}_52")
      list(APPEND face_frames "${name}|${TRIPEAKS_CONTENT_WORK}/svg/cardfront${set}/${name}.svg|${shadow_size}")
    else()
      list(APPEND face_frames "${name}|${TRIPEAKS_CONTENT_WORK}/svg/cardfront${set}/${name}.svg|${card_size}")
    endif()
  endforeach()
  tripeaks_sheet(BUNDLE cardfront${set} SHEET card${set} HALF FRAMES ${face_frames})
endforeach()

# Card backs 0..5, the shadow under face-down cards, and the rim a player's own
# picture is composed into.
set(TRIPEAKS_CARD_BACKS 0 1 2 3 4 5)
set(back_frames "")
foreach(back ${TRIPEAKS_CARD_BACKS})
  list(APPEND back_frames "cardback${back}|cardback/cardback${back}.svg|${card_size}")
endforeach()
tripeaks_sheet(BUNDLE cardback SHEET cardback HALF FRAMES ${back_frames}
  "shadow|cards/shadow.svg|${shadow_size}"
  "cardbackrim|cardback/cardbackrim.svg|${card_size}")

# Backgrounds 0..5, each a bundle "bg<n>" with one sheet per orientation (each fills a
# screen on its own): "bg<n>" portrait, "bg<n>L" landscape. Background 0 has its own
# two drawings; 1..5 are templates filled in for both shapes.
set(TRIPEAKS_BACKGROUNDS 0 1 2 3 4 5)
set(thumb_frames "")
set(bg_svg_dir ${TRIPEAKS_CONTENT_WORK}/svg/backgrounds)
foreach(bg ${TRIPEAKS_BACKGROUNDS})
  if(bg EQUAL 0)
    set(portrait_svg backgrounds/bg0.svg)
    set(landscape_svg backgrounds/bg0L.svg)
  else()
    # Light centre, vignette centre and radius in pixels, the diagonal of linear washes.
    foreach(shape P L)
      if(shape STREQUAL "P")
        set(W 1080)
        set(H 1920)
        set(CX 540)
        set(CY 900)
        set(CY_LIT 820)
        set(GX 0.3)
      else()
        set(W 1920)
        set(H 1080)
        set(CX 960)
        set(CY 540)
        set(CY_LIT 470)
        set(GX 1)
      endif()
      set(R 1300)
      configure_file(${PROJECT_SOURCE_DIR}/assets/art/backgrounds/bg${bg}.svg.in ${bg_svg_dir}/bg${bg}${shape}.svg @ONLY)
    endforeach()
    set(portrait_svg ${bg_svg_dir}/bg${bg}P.svg)
    set(landscape_svg ${bg_svg_dir}/bg${bg}L.svg)
  endif()
  tripeaks_sheet(BUNDLE bg${bg} SHEET bg${bg} FRAMES "bg${bg}|${portrait_svg}|1080x1920")
  tripeaks_sheet(BUNDLE bg${bg} SHEET bg${bg}L FRAMES "bg${bg}L|${landscape_svg}|1920x1080")
  list(APPEND thumb_frames "thumb_bg${bg}|${portrait_svg}|180x320")
endforeach()

# The theme panel's thumbnails (bundle "themethumb", sheet "thumb"): every background
# (portrait), every back, and the King of hearts of every face set.
foreach(back ${TRIPEAKS_CARD_BACKS})
  list(APPEND thumb_frames "thumb_cb${back}|cardback/cardback${back}.svg|140x220")
endforeach()
foreach(set ${TRIPEAKS_FACE_SETS})
  list(APPEND thumb_frames "thumb_cf${set}|${TRIPEAKS_CONTENT_WORK}/svg/cardfront${set}/${set}_38.svg|140x220")
endforeach()
tripeaks_sheet(BUNDLE themethumb SHEET thumb FRAMES ${thumb_frames})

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
