# Fills share/mergeyard beside bin/, the same shape the installed game has.
set(ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${CMAKE_BINARY_DIR}/share/mergeyard)

function(copy_asset source relative_target)
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${relative_target}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT}/${relative_target}
        DEPENDS ${source} VERBATIM)
    set(ASSET_FILES ${ASSET_FILES} ${ASSET_OUTPUT}/${relative_target} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${ASSET_OUTPUT})
file(GLOB plain_assets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE}
    ${ASSET_SOURCE}/*.* ${ASSET_SOURCE}/data/* ${ASSET_SOURCE}/shaders/*)
foreach(asset ${plain_assets})
    copy_asset(${ASSET_SOURCE}/${asset} ${asset})
endforeach()

copy_asset(/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf fonts/Dosis-ExtraBold.otf)
copy_asset(/usr/share/doc/fonts-dosis/copyright fonts/Dosis-licence.txt)
copy_asset(/usr/share/fonts/truetype/wqy/wqy-microhei.ttc fonts/wqy-microhei.ttc)
copy_asset(/usr/share/doc/fonts-wqy-microhei/copyright fonts/wqy-microhei-licence.txt)

# Every folder under art/ that holds SVG files is one atlas.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/art/*.svg)
list(TRANSFORM drawings REPLACE "/[^/]*$" "" OUTPUT_VARIABLE atlases)
list(REMOVE_DUPLICATES atlases)
foreach(atlas ${atlases})
    file(GLOB sprites ${ASSET_SOURCE}/${atlas}/*.svg)
    # The folder itself is a dependency so that a removed sprite is noticed.
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${atlas}.atlas ${ASSET_OUTPUT}/${atlas}.png
        COMMAND mergeyard-bake atlas ${ASSET_SOURCE}/${atlas} ${ASSET_OUTPUT}/${atlas}
        DEPENDS mergeyard-bake ${ASSET_SOURCE}/${atlas} ${sprites} VERBATIM)
    list(APPEND ASSET_FILES ${ASSET_OUTPUT}/${atlas}.atlas)
endforeach()

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/sounds/*.sound)
foreach(recipe ${recipes})
    cmake_path(REPLACE_EXTENSION recipe wav OUTPUT_VARIABLE sound)
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${sound}
        COMMAND mergeyard-bake sound ${ASSET_SOURCE}/${recipe} ${ASSET_OUTPUT}/${sound}
        DEPENDS mergeyard-bake ${ASSET_SOURCE}/${recipe} VERBATIM)
    list(APPEND ASSET_FILES ${ASSET_OUTPUT}/${sound})
endforeach()

function(bake_plan command plan target)
    add_custom_command(OUTPUT ${target} COMMAND mergeyard-bake ${command} ${plan} ${target}
        DEPENDS mergeyard-bake ${plan} VERBATIM)
endfunction()

# Every plan gives a model; all but the brick pile's also give a script and an icon.
set(icon_folder ${CMAKE_BINARY_DIR}/building_icons)
file(GLOB plans CONFIGURE_DEPENDS ${ASSET_SOURCE}/buildings/*.plan)
foreach(plan ${plans})
    cmake_path(GET plan STEM name)
    set(building ${ASSET_OUTPUT}/building_datas/${name})
    bake_plan(model ${plan} ${building}.bin)
    list(APPEND ASSET_FILES ${building}.bin)
    if(NOT name STREQUAL "Brick_pile")
        bake_plan(script ${plan} ${building}.json)
        bake_plan(icon ${plan} ${icon_folder}/${name}.svg)
        list(APPEND ASSET_FILES ${building}.json)
        list(APPEND icons ${icon_folder}/${name}.svg)
    endif()
endforeach()
# The icon of a building that has none.
set(default_icon ${icon_folder}/jianzao_di_icon.svg)
add_custom_command(OUTPUT ${default_icon}
    COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCE}/buildings/jianzao_di_icon.svg ${default_icon}
    DEPENDS ${ASSET_SOURCE}/buildings/jianzao_di_icon.svg VERBATIM)
list(APPEND icons ${default_icon})
# The merge games and the building list each have their atlas of the icons.
foreach(icon_atlas ${ASSET_OUTPUT}/art/Common/UI/Atlas/CommonBuildingAtlas ${ASSET_OUTPUT}/art/building/ui/atlas/buildingIcon)
    add_custom_command(OUTPUT ${icon_atlas}.atlas ${icon_atlas}.png
        COMMAND mergeyard-bake atlas ${icon_folder} ${icon_atlas} DEPENDS mergeyard-bake ${icons} VERBATIM)
    list(APPEND ASSET_FILES ${icon_atlas}.atlas)
endforeach()

add_custom_target(assets ALL DEPENDS ${ASSET_FILES})
