# Read by cpack before it makes a package: a package names a real maintainer.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGE_CONTACT)
  message(FATAL_ERROR "No maintainer for the package: configure with -DQUILMO_MAINTAINER=\"Name <address>\".")
endif()
