# The game's icon at the usual sizes in a freedesktop icon-theme tree under
# <build>/icons (installed beside the .desktop file), and a 256 px copy in the assets
# for the window icon.
set(TRIPEAKS_ICON_DIR ${PROJECT_BINARY_DIR}/icons CACHE INTERNAL "")
set(icon_svg ${PROJECT_SOURCE_DIR}/assets/art/icon/tripeaks.svg)
foreach(size 16 24 32 48 64 128 256 512)
  set(dir ${TRIPEAKS_ICON_DIR}/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${dir}/tripeaks.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${TRIPEAKS_RSVG_CONVERT} --width=${size} --height=${size} --format=png --output=${dir}/tripeaks.png ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Rendering the ${size} px icon"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${dir}/tripeaks.png)
endforeach()
set(scalable ${TRIPEAKS_ICON_DIR}/hicolor/scalable/apps)
add_custom_command(OUTPUT ${scalable}/tripeaks.svg ${TRIPEAKS_ASSETS_OUT}/tripeaks.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${scalable}
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_svg} ${scalable}/tripeaks.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${TRIPEAKS_ICON_DIR}/hicolor/256x256/apps/tripeaks.png ${TRIPEAKS_ASSETS_OUT}/tripeaks.png
  DEPENDS ${icon_svg} ${TRIPEAKS_ICON_DIR}/hicolor/256x256/apps/tripeaks.png
  COMMENT "Placing the scalable and window icons"
  VERBATIM)
set_property(GLOBAL APPEND PROPERTY TRIPEAKS_CONTENT_OUTPUTS ${scalable}/tripeaks.svg ${TRIPEAKS_ASSETS_OUT}/tripeaks.png)
