# Card-face set generator, run while configuring: writes one SVG per face of a set
# (ids 0..51 in the game's card encoding, rank = id mod 13 with 0 the Ace, suit = id div
# 13 in the order clubs, diamonds, hearts, spades) and the face-up shadow as entry 52.
# Only files whose text changes are rewritten, so an edit re-renders just what it
# touched.

set(TRIPEAKS_CARD_ART ${CMAKE_CURRENT_LIST_DIR})

# tripeaks_card_faces(SET OUT_DIR NAMES_VAR): writes <SET>_<k>.svg for k = 0..52 into
# OUT_DIR and returns the frame names in NAMES_VAR.
function(tripeaks_card_faces set_index out_dir names_var)
  set(art ${TRIPEAKS_CARD_ART})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${art}/faces.cmake ${art}/suits.svg ${art}/face.svg.in ${art}/court.svg.in ${art}/shadow.svg
    ${art}/court_J.svg.in ${art}/court_Q.svg.in ${art}/court_K.svg.in)

  file(READ ${art}/suits.svg suits)
  foreach(suit clubs diamonds hearts spades)
    string(REGEX MATCH "id=\"${suit}\"[^>]* d=\"([^\"]*)\"" found "${suits}")
    if(NOT found)
      message(FATAL_ERROR "suits.svg has no path with id ${suit}")
    endif()
    set(path_${suit} "${CMAKE_MATCH_1}")
  endforeach()
  set(suit_names clubs diamonds hearts spades)
  set(ranks A 2 3 4 5 6 7 8 9 10 J Q K)
  file(READ ${art}/face.svg.in face_template)
  file(READ ${art}/court.svg.in court_frame)
  foreach(court J Q K)
    file(READ ${art}/court_${court}.svg.in court_${court})
  endforeach()

  set(names "")
  foreach(id RANGE 51)
    math(EXPR rank "${id} % 13")
    math(EXPR suit "${id} / 13")
    list(GET suit_names ${suit} suit_name)
    list(GET ranks ${rank} RANK)
    set(SUIT_D "${path_${suit_name}}")
    if(suit EQUAL 1 OR suit EQUAL 2)
      # Red suits: ink, robe and tint of the court cards.
      set(INK "#D32F2F")
      set(ROBE "#C62828")
      set(ROBE_DARK "#8E1B1B")
      set(TINT_TOP "#FFF4F2")
      set(TINT_BOTTOM "#FBDCD7")
      set(ACCENT "#2B4C8C")
    else()
      set(INK "#1C1F24")
      set(ROBE "#2B4C8C")
      set(ROBE_DARK "#1A2F5A")
      set(TINT_TOP "#F3F6FB")
      set(TINT_BOTTOM "#DCE4F0")
      set(ACCENT "#C62828")
    endif()
        if(RANK STREQUAL "10")
      # Two digits squeezed to the width of one letter so the index keeps its size.
      # Anchored at its start: rsvg misplaces a middle-anchored text under a scale.
      set(RANK_TRANSFORM "translate(6,60) scale(0.7,1)")
      set(RANK_ANCHOR "start")
    elseif(RANK STREQUAL "J")
      # The J hangs below the baseline; lifted so it clears the suit under it.
      set(RANK_TRANSFORM "translate(31,56)")
      set(RANK_ANCHOR "middle")
    else()
      set(RANK_TRANSFORM "translate(31,60)")
      set(RANK_ANCHOR "middle")
    endif()
    if(rank EQUAL 0)
      set(BODY "  <circle cx=\"78\" cy=\"140\" r=\"50\" fill=\"none\" stroke=\"${INK}\" stroke-width=\"1.6\" opacity=\"0.25\"/>\n  <circle cx=\"78\" cy=\"140\" r=\"45\" fill=\"none\" stroke=\"${INK}\" stroke-width=\"0.8\" opacity=\"0.2\"/>\n  <use href=\"#suit\" transform=\"translate(44,106) scale(0.68)\" fill=\"${INK}\"/>")
    elseif(rank LESS 10)
      set(BODY "  <use href=\"#suit\" transform=\"translate(40,110) scale(0.78)\" fill=\"${INK}\"/>")
    else()
      string(CONFIGURE "${court_${RANK}}" FIGURE @ONLY)
      string(CONFIGURE "${court_frame}" BODY @ONLY)
    endif()
    string(CONFIGURE "${face_template}" svg @ONLY)
    file(CONFIGURE OUTPUT ${out_dir}/${set_index}_${id}.svg CONTENT "${svg}" @ONLY)
    list(APPEND names ${set_index}_${id})
  endforeach()
  configure_file(${art}/shadow.svg ${out_dir}/${set_index}_52.svg COPYONLY)
  list(APPEND names ${set_index}_52)
  set(${names_var} ${names} PARENT_SCOPE)
endfunction()
