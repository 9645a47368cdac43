# SPDX-License-Identifier: GPL-3.0-or-later
# FluidSynth's headers, and the name of its library for dlopen: the music opens the
# library when the first tune is played, so the program does not load it, and the forty
# libraries of sound servers and codecs behind it, at its start.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED fluidsynth)
find_library(TAVI_FLUIDSYNTH_FILE NAMES fluidsynth HINTS ${FLUIDSYNTH_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND objdump -p ${TAVI_FLUIDSYNTH_FILE} OUTPUT_VARIABLE fluidsynth_headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "SONAME +([^\n ]+)" fluidsynth_soname "${fluidsynth_headers}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "The library name of ${TAVI_FLUIDSYNTH_FILE} cannot be read")
endif()
if(NOT TARGET tavi_fluidsynth)
  add_library(tavi_fluidsynth INTERFACE)
  target_include_directories(tavi_fluidsynth INTERFACE ${FLUIDSYNTH_INCLUDE_DIRS})
  target_compile_definitions(tavi_fluidsynth INTERFACE TAVI_FLUIDSYNTH_LIBRARY="${CMAKE_MATCH_1}")
  target_link_libraries(tavi_fluidsynth INTERFACE ${CMAKE_DL_LIBS})
endif()
