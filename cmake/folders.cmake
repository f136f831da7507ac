add_precompiled(precompiled)

# add_folder(NAME [PUBLIC library...] [PRIVATE library...]): src/NAME as one library. Files named *main.cpp are programs.
function(add_folder name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  use_precompiled(${name} precompiled)
endfunction()
