# Creates FILE empty when it does not exist; an existing file is never touched.
if(NOT EXISTS "${FILE}")
  file(WRITE "${FILE}" "")
endif()
