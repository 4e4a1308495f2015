# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source of the file library in FOLDER other than its seam (SystemCalls.*) calls
# the system itself: every call goes through the seam, where a test can fail it.
set(calls open openat creat read pread write pwrite fsync fdatasync close fstat fstatat stat
    lstat rename renameat link linkat unlink unlinkat readlink readlinkat chown fchown chmod
    fchmod truncate ftruncate flock mkdir mkdirat chdir opendir fdopendir readdir closedir getenv
    geteuid)
string(JOIN "|" alternatives ${calls})
file(GLOB sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
set(found 0)
foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    if(name MATCHES "^SystemCalls\\.")
        continue()
    endif()
    file(STRINGS ${source} lines)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "//.*" "" code "${line}")
        if(code MATCHES "(^|[^A-Za-z0-9_.>])(::)?(${alternatives})[ \t]*\\(")
            message(SEND_ERROR "${name} calls the system past the seam: ${line}")
            math(EXPR found "${found} + 1")
        endif()
    endforeach()
endforeach()
if(found EQUAL 0)
    message(STATUS "every call to the system in ${FOLDER} goes through its seam")
endif()
