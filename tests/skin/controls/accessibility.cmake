# How assistive technology reads every kind of skinned control, through
# Qt's own accessibility queries, in the default look and in a built-in skin.
kavro_test(skin_accessibility_test LABEL widget
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/accessibility_test.cpp
  LINKS kavro_skin_dialogs kavro_skin_controls kavro_resources Qt6::Test)
