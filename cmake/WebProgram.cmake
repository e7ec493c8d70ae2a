# How the web build links the game: a script and its WebAssembly for src/app/web/page.js to
# load (scripts/web.sh packages the page, the fonts and sounds and the editions beside them).
set_target_properties(geoquiz PROPERTIES SUFFIX ".js")
target_link_options(geoquiz PRIVATE
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=67108864"
  "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','UTF8ToString']"
  "SHELL:-s FETCH=1"
  -lidbfs.js)

# The bare SDL program that the page-load and frame-time benchmarks compare the game with.
add_executable(geoquiz_bare_sdl ${CMAKE_SOURCE_DIR}/bench/web/BareSdl.cpp)
set_target_properties(geoquiz_bare_sdl PROPERTIES SUFFIX ".js")
target_link_libraries(geoquiz_bare_sdl PRIVATE PkgConfig::SDL2)
target_link_options(geoquiz_bare_sdl PRIVATE "SHELL:-s ENVIRONMENT=web" "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s MAX_WEBGL_VERSION=2" "SHELL:-s EXIT_RUNTIME=0")
