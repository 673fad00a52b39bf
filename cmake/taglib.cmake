# TagLib, built by scripts/taglib.sh (which bootstrap.sh runs) from Debian's source package into
# the build folder beside this build: taglib/win for the 32-bit Windows build, taglib/win64 for
# the 64-bit one, taglib/native, under the sanitizers, for the native one. A static library;
# its headers come in as <taglib/...>.
if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(taglib_kind win64)
elseif(WIN32)
  set(taglib_kind win)
else()
  set(taglib_kind native)
endif()
set(ORVELLE_TAGLIB ${CMAKE_BINARY_DIR}/../taglib/${taglib_kind}/install
    CACHE PATH "TagLib's static build for this build (scripts/taglib.sh)")
get_filename_component(taglib_prefix ${ORVELLE_TAGLIB} ABSOLUTE)
if(NOT EXISTS ${taglib_prefix}/lib/libtag.a)
  message(FATAL_ERROR "TagLib is not built in ${taglib_prefix}: run scripts/bootstrap.sh first")
endif()
add_library(taglib STATIC IMPORTED GLOBAL)
set_target_properties(taglib PROPERTIES
  IMPORTED_LOCATION ${taglib_prefix}/lib/libtag.a
  INTERFACE_INCLUDE_DIRECTORIES ${taglib_prefix}/include
  INTERFACE_COMPILE_DEFINITIONS TAGLIB_STATIC)
# Its licence texts, for the release.
set(ORVELLE_TAGLIB_LICENCE ${taglib_prefix}/COPYING.LGPL CACHE INTERNAL "")
