# Run by cpack once it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# The debug-symbol packages of CMake 3.25 need two repairs before dpkg and
# lintian accept them:
#  - their md5sums name each file by its absolute path in cpack's staging
#    folder, not by its path in the package, so no file can be verified;
#  - they hold no copyright and no changelog. Debian's own -dbgsym packages
#    make usr/share/doc/PKG-dbgsym a link to the doc folder of PKG, which
#    they depend on at the same version; these do the same.
# Each .ddeb is unpacked, repaired and built again in its place.
foreach(ddeb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT ddeb MATCHES "\\.ddeb$")
    continue()
  endif()
  set(tree ${ddeb}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${ddeb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/usr/*)
  list(SORT files)
  set(md5sums "")
  foreach(file IN LISTS files)
    # Debugging symbols are data read by the debugger, not programs.
    file(CHMOD ${tree}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 ${tree}/${file} sum)
    string(APPEND md5sums "${sum}  ${file}\n")
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")

  file(STRINGS ${tree}/DEBIAN/control package REGEX "^Package: ")
  if(NOT package MATCHES "^Package: (.+)-dbgsym$")
    message(FATAL_ERROR "${ddeb} holds '${package}', not a -dbgsym package")
  endif()
  set(owner ${CMAKE_MATCH_1})
  file(MAKE_DIRECTORY ${tree}/usr/share/doc)
  file(CREATE_LINK ${owner} ${tree}/usr/share/doc/${owner}-dbgsym SYMBOLIC)

  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${ddeb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
