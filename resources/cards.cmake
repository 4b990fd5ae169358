# SPDX-License-Identifier: MIT
# The card sheet (natural and double size) and the application icon, drawn by
# gen_cards from the sources in cards/. What the game shows at start is also
# written as ready pixels, embedded in the game beside the PNGs.
add_executable(gen_cards ${CMAKE_CURRENT_LIST_DIR}/cards/main.cpp)
target_link_libraries(gen_cards PRIVATE pasyans_art)

set(cards_art_outputs
  ${PASYANS_ART_DIR}/cards.png
  ${PASYANS_ART_DIR}/cards@2x.png
  ${PASYANS_ART_DIR}/mainicon.png
  ${PASYANS_ART_DIR}/mainicon.svg
  ${PASYANS_ART_DIR}/mainicon-16.png
  ${PASYANS_ART_DIR}/mainicon-48.png
  ${PASYANS_ART_DIR}/mainicon-64.png
  ${PASYANS_ART_DIR}/mainicon-128.png
  ${PASYANS_ART_DIR}/mainicon-256.png
)
set(cards_art_pixels
  cards.png cards@2x.png mainicon-16.png mainicon.png mainicon-48.png mainicon-64.png
  mainicon-128.png mainicon-256.png)
list(TRANSFORM cards_art_pixels APPEND .pixels OUTPUT_VARIABLE cards_pixel_files)
list(TRANSFORM cards_pixel_files PREPEND ${PASYANS_ART_DIR}/)
add_custom_command(
  OUTPUT ${cards_art_outputs} ${cards_pixel_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:gen_cards> ${PASYANS_ART_DIR}
  DEPENDS gen_cards
  COMMENT "Drawing the card sheet and the icon"
  VERBATIM)
# A target of its own, so that tests can wait for the pictures and the game's
# resources are built only once they exist.
add_custom_target(cards_art DEPENDS ${cards_art_outputs} ${cards_pixel_files})
list(APPEND PASYANS_ART_TARGETS cards_art)
list(APPEND PASYANS_ART_FILES ${cards_art_outputs})
list(APPEND PASYANS_ART_PIXELS ${cards_pixel_files})
# Tests read the pictures from here.
set_target_properties(cards_art PROPERTIES ART_DIR ${PASYANS_ART_DIR})
