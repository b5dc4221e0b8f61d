# How assistive technology reads the skinned controls: one interface per
# control kind family.
target_sources(kavro_skin_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/button_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edit_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/list_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_accessible.cpp
  ${CMAKE_CURRENT_LIST_DIR}/range_accessible.cpp)
