# How assistive technology reads a message and the folder tree.
target_sources(kavro_skin_dialogs PRIVATE ${CMAKE_CURRENT_LIST_DIR}/dialog_accessible.cpp)
