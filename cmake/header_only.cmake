# Header-only libraries from the system's include folder, each reached
# through a folder of the build that holds it alone, so that a cross build
# takes that one header folder and none of the build machine's others.

# Makes the INTERFACE library TARGET whose include folder holds a copy of
# the build machine's header folder FOLDER (e.g. "nlohmann" for
# <nlohmann/json.hpp>), looked up where CMake looks for headers, never in a
# cross build's root, or in the folder given as -DTARGET_ROOT=. Stops the
# configuration with an error when the folder is not found, naming the
# PACKAGE that brings it.
function(add_header_only_library target folder package)
    find_path(${target}_ROOT NAMES ${folder} NO_CMAKE_FIND_ROOT_PATH
              DOC "The folder that holds the header folder ${folder}/")
    if(NOT ${target}_ROOT)
        message(FATAL_ERROR "The header folder ${folder}/ was not found (on Debian and Ubuntu: apt-get install ${package})")
    endif()
    set(copy ${CMAKE_BINARY_DIR}/header_only/${target})
    file(COPY ${${target}_ROOT}/${folder} DESTINATION ${copy})
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()
