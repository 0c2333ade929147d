# SPDX-License-Identifier: MIT
# debian/ spells out the version and the addresses because Debian's tools read
# it before any build; the configure step stops when it no longer says what
# this project says.

function(kurvix_expect_line file pattern)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${file} lines)
  foreach(line IN LISTS lines)
    if(line STREQUAL pattern)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${file} has no line \"${pattern}\"")
endfunction()

kurvix_expect_line(debian/control "Maintainer: ${KURVIX_MAINTAINER}")
kurvix_expect_line(debian/control "Homepage: ${KURVIX_HOMEPAGE}")
kurvix_expect_line(debian/copyright "Upstream-Contact: ${KURVIX_MAINTAINER}")
kurvix_expect_line(debian/copyright "Source: ${KURVIX_HOMEPAGE}")
kurvix_expect_line(debian/watch "${KURVIX_HOMEPAGE}/releases/ kurvix-(\\d\\S*)\\.tar\\.(?:gz|xz)")

# The newest entry of both release notes must be the version being built.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^kurvix \\(${PROJECT_VERSION}-[0-9]+\\) ")
  message(FATAL_ERROR "debian/changelog has no entry for version ${PROJECT_VERSION} at its top")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/app/kurvix.metainfo.xml.in releases REGEX "<release ")
list(GET releases 0 newest)
if(NOT newest MATCHES "version=\"${PROJECT_VERSION}\"")
  message(FATAL_ERROR "app/kurvix.metainfo.xml.in has no release ${PROJECT_VERSION} first")
endif()
