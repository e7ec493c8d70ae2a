# The web build (emcmake cmake): the libraries come from scripts/web-deps.sh's cache folder as the
# same targets the desktop build gets from pkg-config, and the program is linked for the browser:
# no threads, WebGL through SDL's web video driver, the player's store in IndexedDB, fetch for
# HTTP. scripts/web.sh configures, builds and packages the page.
set(GEOQUIZ_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "Libraries built by scripts/web-deps.sh")
set(web_prefix "${GEOQUIZ_WEB_DEPS}/prefix")
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${web_prefix}: run scripts/web-deps.sh first (scripts/web.sh does)")
endif()

function(geoquiz_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(name ${ARGN})
    list(APPEND files "${web_prefix}/lib/lib${name}.a")
  endforeach()
  target_link_libraries(${target} INTERFACE ${files})
  target_include_directories(${target} INTERFACE "${web_prefix}/include" "${web_prefix}/include/SDL2"
    "${web_prefix}/include/freetype2" "${web_prefix}/include/harfbuzz")
endfunction()

# SDL's image and mixer libraries come first: they call into SDL.
geoquiz_web_library(PkgConfig::SDL2 SDL2_image SDL2_mixer SDL2)
geoquiz_web_library(PkgConfig::TEXT harfbuzz freetype unibreak)
geoquiz_web_library(PkgConfig::SQLITE sqlite3)
# HTTP goes through the browser's fetch (src/platform/web); there is no libcurl.
add_library(PkgConfig::CURL INTERFACE IMPORTED GLOBAL)
target_link_options(PkgConfig::CURL INTERFACE "SHELL:-s FETCH=1")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_prefix}/include")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# C++20 pieces this Emscripten's standard library lacks: <coroutine> and floating-point <charconv>.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include)

# Frame routines hand over from one coroutine to the next by a tail call (WebAssembly's tail
# calls: Chrome 112, Firefox 121, Safari 18.2 and later).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# Exceptions are part of the game's error handling (JSON parsing, file system errors).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
