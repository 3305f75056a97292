# What the Windows zip holds beside dpcheck.exe: the README as text with CR LF line ends, the
# examples, and the manual as plain text with CR LF line ends (rendered here where groff is).
install(TARGETS dpcheck RUNTIME DESTINATION .)
install(FILES ${dpcheck_examples} DESTINATION examples)
install(FILES dpcheck.schema.json DESTINATION .)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/README.txt
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/README.md -DOUT=${CMAKE_BINARY_DIR}/README.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake)
set(windows_docs ${CMAKE_BINARY_DIR}/README.txt)
find_program(GROFF groff)
if(GROFF)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/dpcheck.txt
    COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-u ${CMAKE_BINARY_DIR}/dpcheck.1 > ${CMAKE_BINARY_DIR}/dpcheck.lf.txt
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_BINARY_DIR}/dpcheck.lf.txt -DOUT=${CMAKE_BINARY_DIR}/dpcheck.txt
            -P ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${CMAKE_BINARY_DIR}/dpcheck.1 ${CMAKE_SOURCE_DIR}/cmake/crlf.cmake)
  list(APPEND windows_docs ${CMAKE_BINARY_DIR}/dpcheck.txt)
else()
  message(WARNING "groff not found: the Windows zip will have no manual")
endif()
add_custom_target(windows_docs ALL DEPENDS ${windows_docs})
install(FILES ${windows_docs} DESTINATION .)
