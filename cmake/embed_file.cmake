# Writes a C++ source file that holds the bytes of a file as a
# std::string_view, so that a program carries that file as it is, with no
# tool but CMake itself (the same on every platform and cross-build).
# Carriage returns are left out: a file checked out with CR LF line breaks
# gives the same bytes as with LF.
#
#   cmake -DINPUT=FILE -DOUTPUT=SOURCE.cpp -DNAME=IDENTIFIER -P embed_file.cmake
#
# SOURCE.cpp defines `extern const std::string_view IDENTIFIER`.
foreach(variable INPUT OUTPUT NAME)
    if(NOT ${variable})
        message(FATAL_ERROR "embed_file.cmake needs -D${variable}=...")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPLACE "0x0d," "" bytes "${bytes}")
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
get_filename_component(input_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
    "// The bytes of ${input_name}, written by embed_file.cmake at build time.\n"
    "#include <string_view>\n\n"
    "namespace {\n\nconst char bytes[] = {\n${bytes}0};\n\n} // namespace\n\n"
    "extern const std::string_view ${NAME};\n"
    "const std::string_view ${NAME}{bytes, sizeof bytes - 1};\n")
