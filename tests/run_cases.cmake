cmake_minimum_required(VERSION 3.25)

# Runs one golden case file through the probe and compares the answers.
#
# A case file is the probe's input with the expected output beside it: every line that starts
# with ">" followed by a TAB is an expected output line of the case above it; every other line
# is handed to the probe as it stands (blank lines and # comments included, which it skips).
#
# Usage: cmake -DPROBE=path/to/halvorix-probe -DCASES=file.tsv [-DSEPARATOR=,] -P run_cases.cmake

file(STRINGS "${CASES}" lines ENCODING UTF-8)
set(input "")
set(expected "")
foreach(line IN LISTS lines)
    if(line MATCHES "^>\t(.*)$")
        string(APPEND expected "${CMAKE_MATCH_1}\n")
    else()
        string(APPEND input "${line}\n")
    endif()
endforeach()

# A "# separator: C" line anywhere in the file sets the probe's decimal separator.
set(probe_options "")
if(input MATCHES "# separator: ([^\n])")
    set(probe_options --separator "${CMAKE_MATCH_1}")
endif()

get_filename_component(name "${CASES}" NAME_WE)
string(RANDOM LENGTH 8 token)
set(temporary_dir "$ENV{TMPDIR}")
if(NOT temporary_dir)
    set(temporary_dir "/tmp")
endif()
set(input_file "${temporary_dir}/halvorix-cases-${name}-${token}.in")
file(WRITE "${input_file}" "${input}")
execute_process(COMMAND "${PROBE}" ${probe_options}
    INPUT_FILE "${input_file}"
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE status)
file(REMOVE "${input_file}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the probe exited with ${status}")
endif()

if(NOT actual STREQUAL expected)
    # Show the first differing answer line by line.
    string(REPLACE "\n" ";" actual_lines "${actual}")
    string(REPLACE "\n" ";" expected_lines "${expected}")
    list(LENGTH expected_lines count)
    set(index 0)
    foreach(want IN LISTS expected_lines)
        list(GET actual_lines ${index} got)
        if(NOT want STREQUAL got)
            message(FATAL_ERROR "answer ${index} differs\n  expected: ${want}\n  actual:   ${got}")
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    message(FATAL_ERROR "the probe gave more answers than expected:\n${actual}")
endif()
