# The text screen's 8 x 16 glyphs, made at build time from the IBM VGA font
# of Debian's console-data. The font data never enters the source tree.

find_file(QUORVEL_CONSOLE_FONT
  NAMES default8x16.psf.gz default8x16.psf
  PATHS /usr/share/consolefonts /usr/share/kbd/consolefonts /usr/local/share/consolefonts
  NO_CMAKE_FIND_ROOT_PATH  # build-machine data, also in a cross build
  DOC "The 8 x 16 VGA console font in code page 437 order (Debian package console-data)")
if(NOT QUORVEL_CONSOLE_FONT)
  message(FATAL_ERROR
    "Console font default8x16.psf.gz not found. "
    "Install the console-data package (apt-get install console-data) "
    "or set QUORVEL_CONSOLE_FONT to an 8 x 16 PSF font in code page 437 order.")
endif()

# A cross build takes the generator prebuilt for the build machine.
set(QUORVEL_PSF_TO_CPP "" CACHE FILEPATH "A psf_to_cpp built for this machine (cross builds); empty: build it here")
if(QUORVEL_PSF_TO_CPP)
  set(QUORVEL_PSF_TOOL ${QUORVEL_PSF_TO_CPP})
elseif(CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "A cross build needs QUORVEL_PSF_TO_CPP: tools/psf_to_cpp.cpp built for this machine.")
else()
  find_package(ZLIB REQUIRED)
  add_executable(psf_to_cpp ${CMAKE_SOURCE_DIR}/tools/psf_to_cpp.cpp)
  target_link_libraries(psf_to_cpp PRIVATE ZLIB::ZLIB)
  set(QUORVEL_PSF_TOOL psf_to_cpp)
endif()

set(QUORVEL_CONSOLE_FONT_CPP ${CMAKE_BINARY_DIR}/generated/console_font.cpp)
add_custom_command(
  OUTPUT ${QUORVEL_CONSOLE_FONT_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${QUORVEL_PSF_TOOL} ${QUORVEL_CONSOLE_FONT_CPP} ${QUORVEL_CONSOLE_FONT}
  DEPENDS ${QUORVEL_PSF_TOOL} ${QUORVEL_CONSOLE_FONT}
  COMMENT "Making the text screen's glyphs from the console font"
  VERBATIM)

list(APPEND QUORVEL_GENERATED_SOURCES ${QUORVEL_CONSOLE_FONT_CPP})
