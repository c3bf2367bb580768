# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program links Qt Print Support. Printing is a module the program loads when the
# student first prints, so that a start loads no printing library.
#
#   cmake -DREADELF=<readelf> -DPROGRAM=<program> -P links_no_printing.cmake
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM}
    OUTPUT_VARIABLE dynamic_section
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic_section}")
if(NOT needed)
    message(FATAL_ERROR "readelf names no library that ${PROGRAM} needs")
endif()
if(needed MATCHES "PrintSupport")
    message(FATAL_ERROR "${PROGRAM} links Qt Print Support: ${needed}")
endif()
