# The Debian packages, made by `cpack -G DEB` in a build folder:
#   quillon_V_ARCH.deb             the command line and the engine
#   quillon-workbench_V_ARCH.deb   repairapp; depends on quillon of version V
# and for each a -dbgsym_V_ARCH.ddeb with the debugging symbols, which are
# stripped from the binaries the packages ship.

set(QUILLON_DEB_REVISION 1)
set(QUILLON_DEB_VERSION
    ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}-${QUILLON_DEB_REVISION})

# The changelog's top entry must be the version being packaged, so that a
# new version cannot ship with the previous version's changelog.
file(STRINGS debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^quillon \\(${QUILLON_DEB_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog begins with '${changelog_top}'; "
                      "its top entry must be version ${QUILLON_DEB_VERSION}")
endif()
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
quillon_gzip_file(${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog ${changelog_gz})

# Every package carries the copyright and the changelog in Debian's form and
# its lintian overrides, each with its reason. A plain `cmake --install`
# leaves them out (EXCLUDE_FROM_ALL); the package generator installs each
# component by name and so takes them.
function(quillon_debian_package component package)
  string(TOUPPER ${component} var)
  set(CPACK_DEBIAN_${var}_PACKAGE_NAME ${package} PARENT_SCOPE)
  install(FILES debian/copyright ${changelog_gz}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component} EXCLUDE_FROM_ALL)
  install(FILES debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          COMPONENT ${component} EXCLUDE_FROM_ALL RENAME ${package})
endfunction()

quillon_debian_package(quillon quillon)
set(CPACK_DEBIAN_QUILLON_DESCRIPTION
    "repair damaged PDF files from the command line
Quillon gets documents back out of damaged PDF files. It reads a damaged
file as a plain stream of PDF tokens from its first byte to its last, keeps
every object that still parses, rebuilds the catalog, the page tree and the
document information, and writes a new, well-formed PDF file. Sectors of a
damaged medium that cannot be read are taken as zeros.

This package holds the command-line tool quillon and the repair engine it
shares with the desktop workbench in quillon-workbench.")
# It takes over the files of the single package the project once made.
set(CPACK_DEBIAN_QUILLON_PACKAGE_REPLACES "quillon-pdf-repair (<< 1.0.0-1)")
set(CPACK_DEBIAN_QUILLON_PACKAGE_BREAKS "quillon-pdf-repair (<< 1.0.0-1)")
set(CPACK_COMPONENTS_ALL quillon)

if(TARGET repairapp)
  quillon_debian_package(workbench quillon-workbench)
  set(CPACK_DEBIAN_WORKBENCH_DESCRIPTION
      "desktop workbench to repair damaged PDF files
Quillon gets documents back out of damaged PDF files: it keeps every object
of a damaged file that still parses, rebuilds the catalog, the page tree and
the document information, and writes a new, well-formed PDF file.

This package holds repairapp, the desktop workbench: a page to repair one
file, a page to repair a list of files, a search for PDF files on the local
file systems, an update check, and the interface in 95 languages.")
  # The engine in its private folder comes from quillon of the same build.
  set(CPACK_COMPONENT_WORKBENCH_DEPENDS quillon)
  # Qt's own texts (the standard dialogs, context menus) in the interface's language.
  set(CPACK_DEBIAN_WORKBENCH_PACKAGE_RECOMMENDS qt6-translations-l10n)
  list(APPEND CPACK_COMPONENTS_ALL workbench)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR "Quillon Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_CONTACT "Quillon Software <support@quillon.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUILLON_PRODUCT_URL})
# Each package's description begins with its own synopsis; a project-wide
# summary would be put in front of both.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLON_DEB_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/debian/RepairDebugPackages.cmake)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps follows repairapp's RUNPATH into its own package, where the
# engine is not; it finds the engine here instead. The engine belongs to no
# installed package, so it adds nothing to Depends: the version dependency on
# quillon above stands for it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
include(CPack)
