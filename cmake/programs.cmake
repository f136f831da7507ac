# add_program(NAME SOURCE... LIBRARIES library...)
function(add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" LIBRARIES)
  add_executable(${name} ${program_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${program_LIBRARIES})
  use_precompiled(${name} precompiled)
endfunction()

add_program(teatable src/app/main.cpp LIBRARIES app)
add_dependencies(teatable assets)

# The synthesiser that turns the scores of content/ into sounds. It needs no engine.
add_library(synth STATIC tools/synth/instrument.cpp tools/synth/mix.cpp tools/synth/score.cpp tools/synth/wav.cpp)
target_include_directories(synth PUBLIC tools)
use_precompiled(synth precompiled)
add_program(teatable_synth tools/synth/main.cpp LIBRARIES synth)

# The stand-in for the outside servers, on its own.
add_program(teatable_services src/services/main.cpp LIBRARIES services)
