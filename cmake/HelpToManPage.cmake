# Turns the program's own --help into its manual page, so the two never
# tell different things. Run at build time:
#   cmake -DPROGRAM=<executable> -DVERSION=<version> -DOUTPUT=<file> -P HelpToManPage.cmake
# The help names this build's folders; the page names the installed ones:
# the home folder becomes ~, and the program folder @VC_PROGRAM_FOLDER@,
# which installing fills in (the prefix is known only then).
# The help is English and wrapped for a terminal: paragraphs are parted by
# empty lines, options start with "  -" and their descriptions go on with a
# deeper indent.

set(home "/nonexistent-manual-home")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=XDG_CONFIG_HOME --unset=XDG_DATA_HOME --unset=LANG
          --unset=LC_MESSAGES --unset=DISPLAY "HOME=${home}" LANGUAGE=en LC_ALL=C.UTF-8 "${PROGRAM}" --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}")
endif()
get_filename_component(program_dir "${PROGRAM}" DIRECTORY)
get_filename_component(program_name "${PROGRAM}" NAME)

# Roff takes a backslash as an escape and a hyphen as a hyphen; the list
# commands below split on ; and keep [ ] together.
string(REPLACE "${home}" "~" help "${help}")
string(REPLACE "${program_dir}/" "@VC_PROGRAM_FOLDER@" help "${help}")
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")

string(REGEX REPLACE "\n+$" "" help "${help}")
string(REPLACE "\n\n" ";" paragraphs "${help}")

# The lines of a paragraph as one line, for roff to fill.
function(joined text out)
  string(REGEX REPLACE "\n *" " " text "${text}")
  string(REGEX REPLACE "^ +" "" text "${text}")
  # A line that starts with a dot or a quote would be taken for a request.
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(synopsis "")
set(description "")
set(options "")
set(exit_status "")
set(files "")
set(pending "")
foreach(paragraph IN LISTS paragraphs)
  if(paragraph MATCHES "^Usage:\n")
    string(REGEX REPLACE "^Usage:\n" "" paragraph "${paragraph}")
    string(REGEX REPLACE "(^|\n) +" "\\1" synopsis "${paragraph}")
  elseif(paragraph MATCHES "^  \\\\-")
    # One option a line, its description's further lines joined to it.
    string(REGEX REPLACE "\n +([^ \\\\])" " \\1" paragraph "${paragraph}")
    string(REGEX REPLACE "\n  (\\\\-)" "<option>\\1" paragraph "${paragraph}")
    string(REGEX REPLACE "^  " "<option>" paragraph "${paragraph}")
    # What the help says of the machine it runs on says nothing on another.
    string(REGEX REPLACE "at most [0-9]+ on this machine: " "at most " paragraph "${paragraph}")
    string(REGEX REPLACE "<option>([^ ]+( [A-Z|.<>a-z\\\\-]+)?) +" "\n.TP\n.B \\1\n" paragraph "${paragraph}")
    string(REGEX REPLACE "^\n" "" paragraph "${paragraph}")
    string(APPEND options "${paragraph}\n")
  elseif(paragraph MATCHES "^Exit status: ")
    string(REGEX REPLACE "^Exit status: " "" paragraph "${paragraph}")
    joined("${paragraph}" text)
    string(APPEND exit_status "${text}\n")
  elseif(paragraph MATCHES "^Program folder: ")
    # "Label: path" lines, or "Label:" over indented paths: each path a tag,
    # the label its description.
    string(REPLACE "\n" ";" lines "${paragraph}")
    set(label "")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^ " AND NOT pending STREQUAL "")
        string(APPEND files "${pending}.\n")
        set(pending "")
      endif()
      if(line MATCHES "^([^ ][^:]*): (.+)$")
        string(APPEND files ".TP\n.I ${CMAKE_MATCH_2}\n${CMAKE_MATCH_1}.\n")
      elseif(line MATCHES "^([^ ][^:]*):$")
        set(label "${CMAKE_MATCH_1}")
        set(tag ".TP")
      elseif(line MATCHES "^ +(.+)$")
        string(APPEND files "${tag}\n.I ${CMAKE_MATCH_1}\n")
        set(tag ".TQ")
        set(pending "${label}")
      endif()
    endforeach()
    if(NOT pending STREQUAL "")
      string(APPEND files "${pending}.\n")
    endif()
  elseif(options STREQUAL "")
    joined("${paragraph}" text)
    string(APPEND description ".PP\n${text}\n")
  else()
    joined("${paragraph}" text)
    string(APPEND options ".PP\n${text}\n")
  endif()
endforeach()

string(REPLACE "\n" "\n.br\n" synopsis "${synopsis}")
string(TOUPPER "${program_name}" title)
set(page ".TH ${title} 1 \"\" \"${program_name} ${VERSION}\" \"User Commands\"
.SH NAME
${program_name} \\- batch video and audio converter for players, phones and the web
.SH SYNOPSIS
${synopsis}
.SH DESCRIPTION
${description}.SH OPTIONS
${options}")
if(NOT exit_status STREQUAL "")
  string(APPEND page ".SH \"EXIT STATUS\"\n${exit_status}")
endif()
if(NOT files STREQUAL "")
  string(APPEND page ".SH FILES\n${files}")
endif()
string(APPEND page ".SH \"SEE ALSO\"\n.BR ffmpeg (1)\n")

string(REPLACE "<semicolon>" ";" page "${page}")
string(REPLACE "<open>" "[" page "${page}")
string(REPLACE "<close>" "]" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
