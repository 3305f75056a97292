# What a package for a Unix system holds beside the program: the manual and the changelog
# compressed as Debian keeps them, the copyright file, the README and the examples.
install(TARGETS dpcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program without the compiler's notes, as Debian strips its packages' programs.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dpcheck\")")
configure_file(packaging/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
foreach(doc dpcheck.1 changelog)
  # -n: no name or time in the header, so the same sources give the same bytes.
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
    COMMAND ${GZIP} -9nc ${CMAKE_BINARY_DIR}/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
    DEPENDS ${CMAKE_BINARY_DIR}/${doc})
endforeach()
add_custom_target(unix_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/dpcheck.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/dpcheck.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md dpcheck.schema.json ${dpcheck_examples} ${CMAKE_BINARY_DIR}/changelog.gz packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
