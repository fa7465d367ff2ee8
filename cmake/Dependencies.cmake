# Every external library the project links, as imported targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangofc)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(EXIF REQUIRED IMPORTED_TARGET libexif)
pkg_check_modules(V4L2 REQUIRED IMPORTED_TARGET libv4l2)
pkg_check_modules(FLATBUFFERS REQUIRED IMPORTED_TARGET flatbuffers)

# TensorFlow Lite C library, brought into .deps/ by scripts/setup.
set(TFLITE_DIR ${CMAKE_SOURCE_DIR}/.deps/tflite)
if(NOT EXISTS ${TFLITE_DIR}/linux_x86_64/libtensorflowlite_c.so)
  message(FATAL_ERROR "TensorFlow Lite not found in ${TFLITE_DIR}: run scripts/setup")
endif()
add_library(tflite_c SHARED IMPORTED GLOBAL)
set_target_properties(tflite_c PROPERTIES
  IMPORTED_LOCATION ${TFLITE_DIR}/linux_x86_64/libtensorflowlite_c.so
  IMPORTED_NO_SONAME TRUE)
# The headers are third-party: include them as system headers so our warnings stay strict.
target_include_directories(tflite_c SYSTEM INTERFACE ${TFLITE_DIR}/include)

if(TOONBOOTH_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
