# Run by cpack once it has made the package: dpkg-deb, Debian's own packer,
# packs it again from its contents. CPack gives the archive's parts the modes
# of the files it wrote for them, which follow the builder's umask; dpkg-deb
# gives them fixed modes, takes SOURCE_DATE_EPOCH (see zeitpunkt.cmake) for
# every time in the package and sorts its files, so every builder gets the
# same bytes. Unpacked under a fixed umask, so the files keep their modes.
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  set(baum ${paket}.inhalt)
  file(REMOVE_RECURSE ${baum})
  execute_process(
    COMMAND sh -c "umask 022 && dpkg-deb --raw-extract \"$0\" \"$1\" && dpkg-deb --root-owner-group -Zgzip --build \"$1\" \"$0\""
            ${paket} ${baum}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${baum})
endforeach()
