# Writes the manual page tonvale.6 from the program's own --help, so that the two cannot disagree:
#   cmake -DPROGRAM=path/to/tonvale -DVERSION=1.0.0 -DOUTPUT=tonvale.6 -P ManPage.cmake
# The help is asked for with HOME set to "~", so that the page shows the settings file's place and not the builder's.

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME=~ ${PROGRAM} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed")
endif()

# roff takes a leading dot or quote as a request, a backslash as an escape and a hyphen as a minus.
function(escape text result)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
list(POP_FRONT lines summary)
# SOURCE_DATE_EPOCH, when it is set, makes the date that of the sources.
string(TIMESTAMP date "%Y-%m-%d" UTC)
set(page ".TH TONVALE 6 \"${date}\" \"Tonvale ${VERSION}\" \"Games\"\n.SH NAME\ntonvale \\- ${summary}\n")
foreach(line IN LISTS lines)
    if(line MATCHES "^Usage: (.*)$")
        escape("${CMAKE_MATCH_1}" usage)
        string(APPEND page ".SH SYNOPSIS\n${usage}\n.SH DESCRIPTION\n"
               "A portrait rhythm shooting game: tiles fall in time with a song, and the player drags a gun sight "
               "along a line to shoot them. The left mouse button (or a finger) is the touch, the wheel scrolls lists "
               "and Escape is the back key. Every setting of the settings file is also an option of the same name; "
               "the option wins.\n")
    elseif(line MATCHES "^([A-Za-z].*):$")
        string(TOUPPER "${CMAKE_MATCH_1}" heading)
        escape("${heading}" heading)
        string(APPEND page ".SH \"${heading}\"\n")
    elseif(line MATCHES "^  ([^ ].*[^ ])  +([^ ].*)$")
        escape("${CMAKE_MATCH_1}" option)
        escape("${CMAKE_MATCH_2}" text)
        string(APPEND page ".TP\n\\fB${option}\\fR\n${text}\n")
    elseif(line MATCHES "^  ([^ ].*)$")
        escape("${CMAKE_MATCH_1}" option)
        string(APPEND page ".TP\n\\fB${option}\\fR\n")
    elseif(line MATCHES "^ +([^ ].*)$")
        escape("${CMAKE_MATCH_1}" text)
        string(APPEND page "${text}\n")
    endif()
endforeach()
string(APPEND page [[
.SH FILES
.TP
\fI$XDG_DATA_HOME/tonvale\fR (by default \fI~/.local/share/tonvale\fR)
The save, the downloads and the log, tonvale.log.
.TP
\fI$XDG_CONFIG_HOME/tonvale/config.toml\fR (by default \fI~/.config/tonvale/config.toml\fR)
The settings file: one "key = value" line for each option, without its leading dashes.
.SH ENVIRONMENT
.TP
\fBSDL_AUDIODRIVER\fR, \fBSDL_VIDEODRIVER\fR
The sound and video drivers. Unset, the game picks the ones that the session offers, and says which sound driver it
chose.
]])
file(WRITE "${OUTPUT}" "${page}")
