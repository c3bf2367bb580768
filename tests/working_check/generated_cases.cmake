# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the generated cases through the probe's working and checks every line:
#   cmake -DGENERATOR=… -DPROBE=… -DCHECKER=… -DUNIT=radians|degrees -DCOUNT=N
#         [-DEMULATOR=program,arguments] -P generated_cases.cmake
# A cross build runs each program through its emulator, handed over with "," for ";" since a
# list cannot cross the command line as one argument.
string(REPLACE "," ";" emulator "${EMULATOR}")
execute_process(
    COMMAND ${emulator} ${GENERATOR} ${UNIT} ${COUNT}
    COMMAND ${emulator} ${PROBE} --working --angles ${UNIT}
    COMMAND ${emulator} ${CHECKER}
    RESULTS_VARIABLE results)
foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "generated cases in ${UNIT}: exit codes ${results}")
    endif()
endforeach()
