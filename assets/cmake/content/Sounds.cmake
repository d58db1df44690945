# The three sound effects, synthesised by soundgen and encoded with Debian's
# command-line encoders into the formats the game names them by, in <assets>/Sound/.
find_program(TRIPEAKS_OGGENC oggenc REQUIRED)  # vorbis-tools
find_program(TRIPEAKS_LAME lame REQUIRED)      # lame
set(sound_work ${TRIPEAKS_CONTENT_WORK}/sound)
set(sound_out ${TRIPEAKS_ASSETS_OUT}/Sound)

foreach(effect error flip_card shuffle)
  add_custom_command(OUTPUT ${sound_work}/${effect}.wav
    COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_work}
    COMMAND soundgen ${effect} ${sound_work}/${effect}.wav
    DEPENDS soundgen
    COMMENT "Synthesising ${effect}"
    VERBATIM)
endforeach()

# A fixed stream serial number keeps the Ogg file the same from build to build.
add_custom_command(OUTPUT ${sound_out}/error.ogg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_out}
  COMMAND ${TRIPEAKS_OGGENC} --quiet --quality=4 --serial=7411 --output=${sound_out}/error.ogg ${sound_work}/error.wav
  DEPENDS ${sound_work}/error.wav
  COMMENT "Encoding error.ogg"
  VERBATIM)
add_custom_command(OUTPUT ${sound_out}/flip_card.mp3
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_out}
  COMMAND ${TRIPEAKS_LAME} --quiet -b 128 -m m ${sound_work}/flip_card.wav ${sound_out}/flip_card.mp3
  DEPENDS ${sound_work}/flip_card.wav
  COMMENT "Encoding flip_card.mp3"
  VERBATIM)
add_custom_command(OUTPUT ${sound_out}/shuffle.wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sound_out}
  COMMAND ${CMAKE_COMMAND} -E copy ${sound_work}/shuffle.wav ${sound_out}/shuffle.wav
  DEPENDS ${sound_work}/shuffle.wav
  COMMENT "Placing shuffle.wav"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS
  ${sound_out}/error.ogg ${sound_out}/flip_card.mp3 ${sound_out}/shuffle.wav)
