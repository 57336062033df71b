# Run by CPack on the staged files before it makes the Debian packages, to
# keep them as Debian does: manual pages compressed with gzip -9n; programs
# and archives without the .comment and .note sections (the compiler's
# version string), as dh_strip leaves them.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(file MATCHES "/share/man/(.+/)?man[1-9]/[^/]+\\.[1-9]$")
    execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
    continue()
  endif()
  file(READ "${file}" magic LIMIT 8 HEX)
  if(magic MATCHES "^7f454c46")  # ELF
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${file}"
                    COMMAND_ERROR_IS_FATAL ANY)
  elseif(magic STREQUAL "213c617263683e0a")  # !<arch>: a static archive
    execute_process(COMMAND strip --strip-debug --remove-section=.comment --remove-section=.note
                            --enable-deterministic-archives "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
