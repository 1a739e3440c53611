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

add_custom_target(assets ALL DEPENDS ${ASSET_FILES})
