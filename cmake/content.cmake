# The target `assets`: turns content/ into <build>/assets (engine/assets/package.h describes what lies there).
# Each drawing and each score is baked by a rule of its own, so that a change redoes one file and one bundle.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The packer takes only the bundle format from the engine, so that other changes there do not repack the content.
add_program(teatable_pack tools/packer/main.cpp tools/packer/packer.cpp src/engine/assets/archive.cpp
  LIBRARIES glm::glm PkgConfig::zip PkgConfig::crypto)
target_include_directories(teatable_pack PRIVATE src tools)

set(content_dir ${PROJECT_SOURCE_DIR}/content)
set(assets_dir ${PROJECT_BINARY_DIR}/assets)
set(platform_folder Android)  # ExportChildDir_Andriod of the configuration asset, on every platform.
set(picture_scale 2)

# add_bundle(FOLDER OUTPUT): packs content/FOLDER.
function(add_bundle folder output)
  set(source ${content_dir}/${folder})
  set(baked ${PROJECT_BINARY_DIR}/baked/${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  list(FILTER files INCLUDE REGEX "\\.(json|txt|svg|score|template)$")
  set(inputs)
  foreach(file IN LISTS files)
    cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE name)
    list(APPEND inputs ${source}/${file})
    if(file MATCHES "\\.svg$")
      # A drawing that is never drawn larger than on the canvas says so with data-scale="1", and is baked smaller.
      file(READ ${source}/${file} head LIMIT 400)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source}/${file})
      set(scale ${picture_scale})
      if(head MATCHES "data-scale=\"([0-9.]+)\"")
        set(scale ${CMAKE_MATCH_1})
      endif()
      add_custom_command(OUTPUT ${baked}/${name}.png DEPENDS ${source}/${file} COMMENT "Drawing ${file}" VERBATIM
        COMMAND ${RSVG_CONVERT} --zoom ${scale} --output ${baked}/${name}.png ${source}/${file})
      list(APPEND inputs ${baked}/${name}.png)
    elseif(file MATCHES "\\.score$")
      add_custom_command(OUTPUT ${baked}/${name}.wav DEPENDS teatable_synth ${source}/${file} COMMENT "Playing ${file}"
        COMMAND teatable_synth ${source}/${file} ${baked}/${name}.wav VERBATIM)
      list(APPEND inputs ${baked}/${name}.wav)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${output} DEPENDS teatable_pack ${inputs} COMMENT "Packing ${folder}" VERBATIM
    COMMAND teatable_pack bundle ${output} ${source} ${baked} ${picture_scale} ${files})
endfunction()

set(packed ${assets_dir}/resources.bundle)
add_bundle(resources ${packed})

file(GLOB bundles CONFIGURE_DEPENDS RELATIVE ${content_dir}/bundles ${content_dir}/bundles/*)
list(FILTER bundles EXCLUDE REGEX "\\.")
set(bundles_dir ${assets_dir}/streaming/${platform_folder})
foreach(bundle IN LISTS bundles)
  add_bundle(bundles/${bundle} ${bundles_dir}/${bundle}.bundle)
  list(APPEND packed ${bundles_dir}/${bundle}.bundle)
endforeach()

set(dependencies ${content_dir}/bundles/dependencies.json)
set(lists ${assets_dir}/app_version.txt ${assets_dir}/streaming/files.txt ${bundles_dir}/version.txt
  ${bundles_dir}/${platform_folder})
add_custom_command(OUTPUT ${lists} DEPENDS teatable_pack ${dependencies} ${packed} COMMENT "Listing the bundles"
  COMMAND teatable_pack package ${assets_dir} ${platform_folder} ${PROJECT_VERSION} ${dependencies} ${bundles} VERBATIM)
add_custom_target(assets ALL DEPENDS ${lists})
