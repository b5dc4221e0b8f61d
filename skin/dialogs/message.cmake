# The skinned message dialog and the icons of its message kinds, which the
# skin engine carries itself as the bytes of the PNG files in icons/.
file(GLOB message_icon_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/icons/*.png)
list(SORT message_icon_files)
set(message_icon_source ${CMAKE_CURRENT_BINARY_DIR}/message_icons_data.cpp)
add_custom_command(OUTPUT ${message_icon_source}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${message_icon_source} -DNAMESPACE=skin
    -DFUNCTION=MessageIconPicture "-DFILES=${message_icon_files}"
    -P ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
  DEPENDS ${message_icon_files} ${CMAKE_SOURCE_DIR}/cmake/embed_files.cmake
  COMMENT "Embedding the message icons"
  VERBATIM)
target_sources(kavro_skin_dialogs PRIVATE ${CMAKE_CURRENT_LIST_DIR}/skin_message.cpp
  ${message_icon_source})
