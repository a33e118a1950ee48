# Read by cpack before it packs. Every file in the package, its archives and
# their compression carry one time, the release day's noon, so that two
# builds of one tree give the same package whenever they are made. A builder
# that sets SOURCE_DATE_EPOCH himself keeps his.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TESSARO_ZEITPUNKT})
endif()
