# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a library's link closure (LINKED, every library it links, directly or through
# others) holds a name that begins with one of FORBIDDEN.
foreach(library ${LINKED})
    foreach(prefix ${FORBIDDEN})
        string(FIND "${library}" "${prefix}" at)
        if(at EQUAL 0)
            message(FATAL_ERROR "${TARGET} links ${library}")
        endif()
    endforeach()
endforeach()
message(STATUS "${TARGET} links only: ${LINKED}")
