# Read by cpack before it installs: the compressed manual page and the Debian changelog
# carrying the version of the package being made. gzip -n keeps no time stamp, so the
# same sources make the same files.
set(GAMUTOR_DEBIAN_VERSION "${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
configure_file(${CPACK_GAMUTOR_SOURCE_DIR}/debian/changelog.in
               ${CPACK_GAMUTOR_STAGE}/changelog.Debian @ONLY)
foreach(pair "${CPACK_GAMUTOR_STAGE}/changelog.Debian;changelog.Debian.gz"
             "${CPACK_GAMUTOR_SOURCE_DIR}/data/gamutor.1;gamutor.1.gz")
  list(GET pair 0 source)
  list(GET pair 1 target)
  execute_process(COMMAND gzip -9 -n -c ${source}
                  OUTPUT_FILE ${CPACK_GAMUTOR_STAGE}/${target} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip of ${source} failed")
  endif()
endforeach()
