# SPDX-License-Identifier: MIT
# The rules picture and the About emblem, each at 1x and 2x.
add_executable(gen_rules ${CMAKE_CURRENT_LIST_DIR}/rules/main.cpp)
target_link_libraries(gen_rules PRIVATE pasyans_art)

set(rules_art_files
  ${PASYANS_ART_DIR}/rules.png
  ${PASYANS_ART_DIR}/rules@2x.png
  ${PASYANS_ART_DIR}/emblem.png
  ${PASYANS_ART_DIR}/emblem@2x.png)
add_custom_command(
  OUTPUT ${rules_art_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:gen_rules> ${PASYANS_ART_DIR}
  DEPENDS gen_rules
  COMMENT "Drawing the rules picture and the About emblem"
  VERBATIM)
# A target of its own, so that tests can wait for the pictures; it also
# tells them where the pictures are.
add_custom_target(rules_art DEPENDS ${rules_art_files})
list(APPEND PASYANS_ART_TARGETS rules_art)
set_target_properties(rules_art PROPERTIES PASYANS_ART_DIR ${PASYANS_ART_DIR})
list(APPEND PASYANS_ART_FILES ${rules_art_files})
