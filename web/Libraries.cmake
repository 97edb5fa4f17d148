# The game's libraries for the browser, compiled from the sources that web/fetch-libraries unpacks. Listing their files
# here takes seconds, where their own builds would spend minutes on probing the compiler.
enable_language(C)
set(sources ${PROJECT_SOURCE_DIR}/build/wasm-libraries)

# library(NAME FOLDER PATTERN...): the patterns name files under FOLDER/src.
function(library name folder)
  list(TRANSFORM ARGN PREPEND ${sources}/${folder}/src/)
  file(GLOB files ${ARGN})
  add_library(${name} STATIC ${files})
  target_include_directories(${name} SYSTEM PUBLIC ${sources}/${folder}/include)
  target_include_directories(${name} PRIVATE ${sources}/${folder}/src)
  target_compile_options(${name} PRIVATE -w)
endfunction()

library(box2d box2d */*.cpp)
library(yaml-cpp yaml-cpp *.cpp)
set_target_properties(box2d yaml-cpp PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)

# Only what an OpenType font with PostScript outlines needs.
library(freetype freetype
  base/ftbase.c base/ftbitmap.c base/ftdebug.c base/ftglyph.c base/ftinit.c base/ftmm.c base/ftstroke.c base/ftsystem.c
  cff/cff.c gzip/ftgzip.c psaux/psaux.c psnames/psnames.c sfnt/sfnt.c smooth/smooth.c)
target_compile_definitions(freetype PRIVATE FT2_BUILD_LIBRARY
  FT_CONFIG_MODULES_H="${CMAKE_CURRENT_LIST_DIR}/FreeTypeModules.h")

library(sdl libsdl2
  *.c atomic/*.c audio/*.c cpuinfo/*.c events/*.c file/*.c joystick/*.c libm/*.c render/*.c render/software/*.c
  render/opengles2/*.c sensor/*.c stdlib/*.c thread/*.c timer/*.c video/*.c video/yuv2rgb/*.c
  audio/disk/*.c audio/dummy/*.c loadso/dlopen/*.c sensor/dummy/*.c thread/generic/*.c timer/unix/*.c */emscripten/*.c)

set(platform_libraries box2d freetype sdl yaml-cpp)
