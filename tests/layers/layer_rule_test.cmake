# The layer rule at work on a small tree made for each case: one file with
# one include, and the header it names. Run by CTest:
#   cmake -DLAYERS=<cmake/layers.cmake> -DWORK=<scratch folder> -P layer_rule_test.cmake
cmake_minimum_required(VERSION 3.25)

# row | including file | include line | refused: the header as the message names it, or "" when allowed
set(cases
    # Upwards.
    "console|console/entry.cpp|#include \"praxo/state.h\"|praxo/state.h (praxo)"
    "pc|pc/keyboard.cpp|#include \"pc/terminal/signals.h\"|pc/terminal/signals.h (pc/terminal)"
    "pc/host|pc/host/key_codes.cpp|#include \"pc/terminal/key_decoder.h\"|pc/terminal/key_decoder.h (pc/terminal)"
    "praxo|praxo/praxo.cpp|#include \"pc/terminal/terminal_session.h\"|pc/terminal/terminal_session.h (pc/terminal)"
    # Spelled another way: beside the file, in angle brackets, indented.
    "pc|pc/keyboard.cpp|#include \"terminal/signals.h\"|pc/terminal/signals.h (pc/terminal)"
    "pc|pc/clock.cpp|#include <pc/terminal/signals.h>|pc/terminal/signals.h (pc/terminal)"
    "pc/web|pc/web/page_keys.cpp|  #  include \"pc/headless/headless.h\"|pc/headless/headless.h (pc/headless)"
    # Sideways, and a single header allowed where its folder is not.
    "lexor/browse|lexor/browse/browse.cpp|#include \"lexor/test/run.h\"|lexor/test/run.h (lexor/test)"
    "lexor/vocab|lexor/vocab/vocabulary.h|#include \"lexor/screen/short_string.h\"|"
    "lexor/vocab|lexor/vocab/vocabulary.h|#include \"lexor/screen/display.h\"|lexor/screen/display.h (lexor/screen)"
    # Downwards, through the rows between.
    "lexor/shell|lexor/shell/lexor.cpp|#include \"pc/keyboard.h\"|"
    "pc/terminal|pc/terminal/terminal.cpp|#include \"pc/host/key_codes.h\"|"
    "praxo|praxo/praxo.cpp|#include \"console/entry.h\"|"
    # On top: every row below, but not another row on top, and nobody includes one.
    "praxo/main.cpp|praxo/main.cpp|#include \"pc/terminal/terminal.h\"|"
    "praxo|praxo/praxo.cpp|#include \"praxo/main.cpp\"|praxo/main.cpp (praxo/main.cpp)"
    "bench|bench/terminal_bench.cpp|#include \"harness/pty_session.h\"|"
    "bench|bench/terminal_bench.cpp|#include \"tests/support/screen_test.h\"|tests/support/screen_test.h (tests)"
    "harness|harness/pty_session.cpp|#include \"tests/support/concat.h\"|tests/support/concat.h (tests)"
    # A row's own headers: for its files alone.
    "pc|pc/keyboard.cpp|#include \"pc/machine_state.h\"|"
    "pc/host|pc/host/key_codes.cpp|#include \"pc/machine_state.h\"|pc/machine_state.h (pc's own)"
    "tests|tests/pc/dos_test.cpp|#include \"pc/dos_host.h\"|pc/dos_host.h (pc's own)"
    # Headers outside the tree are not the rule's concern.
    "pc|pc/clock.cpp|#include <chrono>|")

set(failures 0)
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 row)
  list(GET fields 1 file)
  list(GET fields 2 line)
  list(LENGTH fields count)
  set(refused "")
  if(count GREATER 3)
    list(GET fields 3 refused)
  endif()

  set(root ${WORK}/case${number})
  file(REMOVE_RECURSE ${root})
  file(WRITE ${root}/${file} "${line}\n")
  # The header the include finds (a system header, named without a folder,
  # is not made).
  string(REGEX MATCH "[<\"]([^>\"]+)" ignored "${line}")
  set(header ${CMAKE_MATCH_1})
  if(refused)
    string(REGEX REPLACE " .*" "" header "${refused}")
  endif()
  if(header MATCHES "/")
    file(WRITE ${root}/${header} "")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DROW=${row} -P ${LAYERS}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  if(refused)
    string(FIND "${errors}" "${file} includes ${refused}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${row}: \"${line}\" in ${file} should be refused as ${refused}; got: ${errors}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(NOT result EQUAL 0)
    message(SEND_ERROR "${row}: \"${line}\" in ${file} should be allowed; got: ${errors}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} of ${number} cases failed")
endif()
