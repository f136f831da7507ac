add_precompiled(precompiled)

# Most of a short file's compile time goes into its headers, so the files of one directory are compiled together, as
# <build>/units/<directory>.cpp. Names in unnamed namespaces must therefore differ within a directory. CMake's own way
# of doing this would serve, but its files hold absolute paths and so keep ccache from serving a second checkout.
function(make_units folder result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH directory)
    list(APPEND directories ${directory})
    string(APPEND includes_${directory} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES directories)
  foreach(directory ${directories})
    file(CONFIGURE OUTPUT units/${directory}.cpp CONTENT "${includes_${directory}}")
    list(APPEND units ${PROJECT_BINARY_DIR}/units/${directory}.cpp)
  endforeach()
  set(${result} ${units} PARENT_SCOPE)
endfunction()

# add_folder(NAME [PUBLIC library...] [PRIVATE library...]): src/NAME as one library. A main.cpp is a program instead.
function(add_folder name)
  make_units(${name} units)
  add_library(${name} STATIC ${units} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  use_precompiled(${name} precompiled)
endfunction()
