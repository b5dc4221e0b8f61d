# The default looks on a screen of device pixel ratio 2: their glyphs and
# texts come out at device resolution.
kavro_test(skin_controls_density_test LABEL widget
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/density_test.cpp
  LINKS kavro_skin_controls Qt6::Test)
set_tests_properties(skin_controls_density_test PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/ui/screens_dpr2.json")
