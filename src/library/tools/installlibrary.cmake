# Copies the freshly built library into the program folder unless a library is already
# there (the user's scales live in it).
if(NOT EXISTS "${DESTINATION}")
  get_filename_component(folder "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}.part")
  file(RENAME "${DESTINATION}.part" "${DESTINATION}")
  message(STATUS "Installed the default library: ${DESTINATION}")
endif()
