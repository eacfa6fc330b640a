# The kernel's stroked fonts, made at build time from Debian's
# hershey-fonts-data. The font data never enters the source tree.

find_path(QUORVEL_HERSHEY_DIR
  NAMES rowmant.jhf rowmans.jhf futural.jhf gothiceng.jhf
  PATHS /usr/share/hershey-fonts /usr/local/share/hershey-fonts
  NO_CMAKE_FIND_ROOT_PATH  # build-machine data, also in a cross build
  DOC "Folder with the Hershey .jhf font files (Debian package hershey-fonts-data)")

set(QUORVEL_HERSHEY_FILES)
# In font number order: Triplex, Small, SansSerif, Gothic.
foreach(name rowmant rowmans futural gothiceng)
  if(NOT QUORVEL_HERSHEY_DIR OR NOT EXISTS "${QUORVEL_HERSHEY_DIR}/${name}.jhf")
    message(FATAL_ERROR
      "Hershey font ${name}.jhf not found (QUORVEL_HERSHEY_DIR='${QUORVEL_HERSHEY_DIR}'). "
      "Install the hershey-fonts-data package (apt-get install hershey-fonts-data) "
      "or set QUORVEL_HERSHEY_DIR to the folder holding the .jhf files.")
  endif()
  list(APPEND QUORVEL_HERSHEY_FILES "${QUORVEL_HERSHEY_DIR}/${name}.jhf")
endforeach()

# A cross build (the browser) cannot run what it compiles: it takes the
# generator prebuilt for the build machine.
set(QUORVEL_HERSHEY_TO_CPP "" CACHE FILEPATH "A hershey_to_cpp built for this machine (cross builds); empty: build it here")
if(QUORVEL_HERSHEY_TO_CPP)
  set(QUORVEL_HERSHEY_TOOL ${QUORVEL_HERSHEY_TO_CPP})
elseif(CMAKE_CROSSCOMPILING)
  message(FATAL_ERROR "A cross build needs QUORVEL_HERSHEY_TO_CPP: tools/hershey_to_cpp.cpp built for this machine.")
else()
  add_executable(hershey_to_cpp ${CMAKE_SOURCE_DIR}/tools/hershey_to_cpp.cpp)
  target_include_directories(hershey_to_cpp PRIVATE ${CMAKE_SOURCE_DIR}/src)
  set(QUORVEL_HERSHEY_TOOL hershey_to_cpp)
endif()

set(QUORVEL_FONTS_CPP ${CMAKE_BINARY_DIR}/generated/stroked_fonts.cpp)
add_custom_command(
  OUTPUT ${QUORVEL_FONTS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${QUORVEL_HERSHEY_TOOL} ${QUORVEL_FONTS_CPP} ${QUORVEL_HERSHEY_FILES}
  DEPENDS ${QUORVEL_HERSHEY_TOOL} ${QUORVEL_HERSHEY_FILES} ${CMAKE_SOURCE_DIR}/src/ui/stroked_font.h
  COMMENT "Making the stroked fonts from the Hershey data"
  VERBATIM)

set(QUORVEL_GENERATED_SOURCES ${QUORVEL_FONTS_CPP})
