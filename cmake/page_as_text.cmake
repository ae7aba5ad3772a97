# Writes a manual page as plain UTF-8 text with CRLF line breaks, for the
# Windows zip, where there is no man to read it: no bold, underline or
# overstrike, as Notepad shows it. Stops the build when groff fails.
#
#   cmake -DGROFF=PATH -DPAGE=NAME.1 -DTEXT=NAME.txt -P page_as_text.cmake
foreach(variable GROFF PAGE TEXT)
    if(NOT ${variable})
        message(FATAL_ERROR "page_as_text.cmake needs -D${variable}=...")
    endif()
endforeach()

execute_process(COMMAND "${GROFF}" -k -man -Tutf8 -P-cbou "${PAGE}"
                OUTPUT_VARIABLE text ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR errors)
    message(FATAL_ERROR "groff cannot render ${PAGE}: ${errors}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${TEXT}" "${text}")
