# Writes a man page (roff) from the program's man source; man itself wraps the text to the
# reader's terminal.
#
#   cmake -DNAME=orb-q480-cli -DSOURCE=page.txt -DOUTPUT=page.1 -DVERSION=1.0 -P ManPage.cmake
#
# The source:
# - the first line is the one-line summary (NAME section);
# - "## TITLE" starts a section;
# - "> program words..." is one synopsis form (the program name in bold, the rest wraps under it);
# - ": term" starts a tagged paragraph (commands, options, exit codes): the term on its own line,
#   the lines that follow indented under it;
# - lines starting with two blanks are kept as they stand (examples, file names);
# - any other line is running text; a blank line ends a paragraph.
# In synopsis forms and terms, options ("-o", "--port") and a leading command word are set in
# bold, placeholders in capitals ("DEV", "OUT.480") in italics.

cmake_minimum_required(VERSION 3.25)  # lists keep their empty elements (blank lines)

foreach(var NAME SOURCE OUTPUT VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
  endif()
endforeach()

# Splits text into lines. Semicolons and square brackets would confuse CMake's lists, so they
# travel as placeholders until roff_line puts them back.
function(split_lines text out)
  string(REPLACE ";" "@SEMI@" text "${text}")
  string(REPLACE "[" "@OPEN@" text "${text}")
  string(REPLACE "]" "@CLOSE@" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(restore_brackets text out)
  string(REPLACE "@SEMI@" ";" text "${text}")
  string(REPLACE "@OPEN@" "[" text "${text}")
  string(REPLACE "@CLOSE@" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text -> roff: backslashes and hyphens escaped, a leading dot or quote made harmless.
function(roff_line text out)
  restore_brackets("${text}" text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A synopsis form or a term, with its fonts: options bold, placeholders italic, and the first word
# bold when it is a command name (lower case, no dash).
function(roff_term text out)
  restore_brackets("${text}" text)
  string(REPLACE "\\" "\\e" text "${text}")
  set(boundary "[][ |=]")
  # Twice, because a match eats the blank that the next one would start from.
  foreach(pass 1 2)
    string(REGEX REPLACE "(^|${boundary})(--?[a-z][a-z0-9-]*)(${boundary}|$)" "\\1\\\\fB\\2\\\\fR\\3"
                         text "${text}")
    string(REGEX REPLACE "(^|${boundary})([A-Z][A-Z0-9]*(\\.[A-Za-z0-9]+)?)(${boundary}|$)"
                         "\\1\\\\fI\\2\\\\fR\\4" text "${text}")
  endforeach()
  string(REGEX REPLACE "^([a-z][a-z0-9-]*)( |$)" "\\\\fB\\1\\\\fR\\2" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ ${SOURCE} source_text)
split_lines("${source_text}" lines)
list(POP_FRONT lines summary)
string(TOUPPER ${NAME} title)
roff_line("${NAME}" roff_name)
roff_line("${summary}" roff_summary)
set(page ".\\\" Generated at build time from ${NAME}.txt. Do not edit.\n")
string(APPEND page ".TH ${title} 1 \"\" \"ORB-Q480 ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${roff_name} \\- ${roff_summary}\n")

# What the previous line left open: nothing, running text, a tagged paragraph or an example.
set(state none)
foreach(line IN LISTS lines)
  if(state STREQUAL "example" AND NOT line MATCHES "^  ")
    string(APPEND page ".fi\n.in\n")
    set(state none)
  endif()
  if(line MATCHES "^## (.*)$")
    string(APPEND page ".SH ${CMAKE_MATCH_1}\n")
    set(state none)
  elseif(line MATCHES "^> ([^ ]+) ?(.*)$")
    roff_line("${CMAKE_MATCH_1}" program)
    roff_term("${CMAKE_MATCH_2}" form)
    string(APPEND page ".SY ${program}\n${form}\n.YS\n")
    set(state none)
  elseif(line MATCHES "^: (.*)$")
    roff_term("${CMAKE_MATCH_1}" term)
    string(APPEND page ".TP\n${term}\n")
    set(state tagged)
  elseif(line STREQUAL "")
    set(state none)
  elseif(line MATCHES "^  (.*)$")
    if(NOT state STREQUAL "example")
      string(APPEND page ".PP\n.in +4n\n.nf\n")
      set(state example)
    endif()
    roff_line("${CMAKE_MATCH_1}" r)
    string(APPEND page "${r}\n")
  else()
    if(state STREQUAL "none")
      string(APPEND page ".PP\n")
      set(state text)
    endif()
    roff_line("${line}" r)
    string(APPEND page "${r}\n")
  endif()
endforeach()
if(state STREQUAL "example")
  string(APPEND page ".fi\n.in\n")
endif()

file(WRITE ${OUTPUT} "${page}")
